#include "mahjong/logic/WinPatterns.h"

#include <algorithm>

#include "mahjong/logic/MeldSearch.h"

using namespace kinds;

namespace {

constexpr KindSet kEast = only(tiles::kEast);
constexpr KindSet kSouth = only(tiles::kSouth);
constexpr KindSet kWest = only(tiles::kWest);
constexpr KindSet kNorth = only(tiles::kNorth);
constexpr KindSet kDragons = kHonours & ~(kEast | kSouth | kWest | kNorth);
constexpr KindSet kMixedMelds[] = {kEast | kSouth | kWest, kEast | kSouth | kNorth, kEast | kWest | kNorth,
                                   kSouth | kWest | kNorth, kDragons};

/// The pairs that the tiles make, or 0 when the wild tiles cannot pair every odd one.
int pairCount(const KindCounts& hand, int wilds) {
    return wilds < size(hand.exactly(1) | hand.exactly(3)) ? 0 : (hand.total() + wilds) / 2;
}

}  // namespace

namespace patterns {

bool isSevenPairs(const KindCounts& hand, int wilds) {
    return pairCount(hand, wilds) >= 7;
}

bool isSixPairs(const KindCounts& hand, int wilds) {
    return hand.total() + wilds == 12 && pairCount(hand, wilds) == 6;
}

bool isThirteenOrphans(const KindCounts& hand, int wilds) {
    if (hand.held() & ~kOrphans) return false;
    // Fourteen orphans with at most one doubled are the whole set; anything less has wild tiles for the rest.
    return hand.total() + wilds >= kFullHand && hand.total() - size(hand.held()) <= 1;
}

bool isThirteenUnrelated(const KindCounts& hand, int wilds) {
    const KindSet numbered = hand.held() & kNumbered;
    return hand.atLeast(2) == 0 && !(numbered & (up(numbered) | up(numbered, 2))) && hand.total() + wilds == kFullHand;
}

bool formsXunWuMelds(const KindCounts& hand, int wilds) {
    if (wilds < 0) return false;
    const KindSet honour = first(hand.held() & kHonours);
    if (honour == 0) return MeldSearch().formsMelds(hand, wilds);

    // The lowest honour has to go somewhere: into its pung or into a mixed meld.
    if (formsXunWuMelds(hand.without(honour, 3), wilds - std::max(0, 3 - hand.countOf(honour)))) return true;
    return std::ranges::any_of(kMixedMelds, [&](KindSet meld) {
        const bool needsAbsentEast = meld & kEast & ~hand.held();
        return (meld & honour) && !needsAbsentEast &&
               formsXunWuMelds(hand.without(meld), wilds - size(meld & ~hand.held()));
    });
}

bool formsXunWuMeldsAndPair(const KindCounts& hand, int wilds) {
    return MeldSearch::anyPair(
        hand, wilds, [](KindSet, const KindCounts& rest, int wildsLeft) { return formsXunWuMelds(rest, wildsLeft); });
}

}  // namespace patterns
