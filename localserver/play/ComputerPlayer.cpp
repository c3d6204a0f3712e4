/*
 * Picks a move in a fixed order: win, then kong, then either a discard or the choice between pung
 * and pass. For the last two an `Outlook` is built afresh from the hand, with counts of the
 * chair's own tiles and of those it cannot see. Discards are ranked by how many draws would then
 * win, how far the rest has come and how little the tile promises. A pung is taken only if it
 * brings the hand further.
 */
#include "localserver/play/ComputerPlayer.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>

namespace localserver {
namespace {

constexpr int kMeldsToWin = 4;

/// Tiles by kind, with room for looking two ranks beyond any kind.
using Counts = std::array<int, tiles::kLastDragon + 3>;

bool inSameRun(int kind, int other) {
    return tiles::isNumbered(other) && tiles::suitOf(kind) == tiles::suitOf(other);
}

/// The most that the tiles from `kind` up can contribute to a win: two for each meld, one for each two tiles that
/// wait for a third, one for the pair.
int progress(Counts& counts, int kind, int groups, bool needsPair) {
    while (kind <= tiles::kLastDragon && counts[kind] == 0) ++kind;
    if (kind > tiles::kLastDragon) return 0;

    // First the result of using no more tiles of this kind; the groups below have to beat it.
    int best = progress(counts, kind + 1, groups, needsPair);
    const auto tryGroup = [&](std::initializer_list<int> group, int groupsLeft, bool stillNeedsPair) {
        bool held = groupsLeft >= 0;
        // Every member is taken off even after one is lacking, because the loop below puts every
        // member back.
        for (int member : group) held &= --counts[member] >= 0;
        if (held) {
            // Goes on from the same kind, whose other copies may start another group. With
            // 1-1-1-2-3 of a suit, the pair 1-1 gives 1 and the run 1-2-3 gives 2, so 3 in all;
            // the triplet with 2-3 also gives 3.
            best = std::max(best, int(group.size()) - 1 + progress(counts, kind, groupsLeft, stillNeedsPair));
        }
        for (int member : group) ++counts[member];
    };
    if (needsPair) tryGroup({kind, kind}, groups, false);
    tryGroup({kind, kind, kind}, groups - 1, needsPair);
    // The same two tiles as the pair above, but here they wait for a third and use up a group.
    tryGroup({kind, kind}, groups - 1, needsPair);
    if (inSameRun(kind, kind + 1)) tryGroup({kind, kind + 1}, groups - 1, needsPair);
    if (inSameRun(kind, kind + 2)) {
        tryGroup({kind, kind + 2}, groups - 1, needsPair);
        tryGroup({kind, kind + 1, kind + 2}, groups - 1, needsPair);
    }
    return best;
}

/// What one chair knows.
class Outlook {
public:
    Outlook(const Hand& hand, int chair) : own_(hand.holdings()[chair]), wildKind_(hand.wildKind()) {
        // Starts from the full set and takes off what this chair can see. A claimed tile has left
        // the discards for the meld, so it is not taken off twice.
        for (int tile : hand.rules().tileSet()) ++unseen_[tiles::kindOf(tile)];
        for (const Holding& holding : hand.holdings()) {
            see(holding.discards);
            see(MJGameLogicManager::GetInsidePukeAllValueList(holding.melds));
        }
        see(own_.hand);
        for (int tile : own_.hand) held_[tiles::kindOf(tile)] += tiles::kindOf(tile) != wildKind_;
    }

    // The hand must not be empty. Candidates compare field by field: a wild tile goes only if
    // there is nothing else, then more winning draws count, then more progress, then fewer
    // prospects. If two tie up to the last of these, with prospects of 12 and 9, the second goes,
    // as -9 is larger. The tile id settles what is left.
    int bestDiscard() const {
        const auto ready = MJGameLogicManager::FindCanTingPaiValuexMap_A(own_.hand, wildSet(), Rules::winningMethods());
        std::vector<std::tuple<bool, int, int, int, int>> ranked;
        for (int tile : own_.hand) {
            const int kind = tiles::kindOf(tile);
            ranked.emplace_back(kind != wildKind_, ready.contains(tile) ? winningDrawsWithout(tile) : 0,
                                progressWithout(kind, 1, 0), -prospects(kind), tile);
        }
        return std::get<4>(std::ranges::max(ranked));
    }

    // The new meld adds 2, so the claim helps as long as giving up two tiles and one group costs
    // less than 2.
    bool pungHelps(int kind) const { return progressWithout(kind, 2, 1) > progressWithout(kind, 0, 0); }

private:
    MJGameLogicManager::IntSet wildSet() const { return {{wildKind_, 1}}; }

    void see(const std::vector<int>& ids) {
        for (int tile : ids) --unseen_[tiles::kindOf(tile)];
    }

    int progressWithout(int kind, int copies, int newMelds) const {
        Counts rest = held_;
        // Wild tiles are not in `held_`, so taking one out would otherwise give -1.
        rest[kind] = std::max(0, rest[kind] - copies);
        const int melds = static_cast<int>(own_.melds.size()) + newMelds;
        return 2 * melds + progress(rest, 0, kMeldsToWin - melds, true);
    }

    int winningDrawsWithout(int tile) const {
        std::vector<int> rest = own_.hand;
        // Tiles are ids, so one copy goes and not the whole kind.
        std::erase(rest, tile);
        int draws = 0;
        for (const auto& waiting : MJGameLogicManager::Caculate_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(
                 0, rest, wildSet(), own_.melds, Rules::winningMethods())) {
            // Counts tiles, not kinds: waiting for two kinds with 3 and 1 copies unseen makes 4.
            draws += unseen_[waiting.kind];
        }
        return draws;
    }

    /// How likely a tile is to become useful: its neighbours in the hand count more than those still to come.
    int prospects(int kind) const {
        constexpr int kHeldWeight = 4;
        int sum = 0;
        for (int other = kind - 2; other <= kind + 2; ++other) {
            // Neighbours from another suit and honours are dropped; the kind itself always counts.
            if (other == kind || inSameRun(kind, other)) sum += unseen_[other] + kHeldWeight * held_[other];
        }
        return sum;
    }

    // A reference into the hand, which must outlive this object.
    const Holding& own_;
    int wildKind_;
    Counts held_{};  ///< Without the wild tiles.
    Counts unseen_{};
};

}  // namespace

// Call it only while the hand has a prompt, which is read without a check.
Move computerMove(const Hand& hand) {
    const Prompt& prompt = *hand.prompt();
    if (prompt.allows(action_mask::kWin)) return {Action::kWin};
    if (prompt.allows(action_mask::kKong)) return {Action::kKong};
    const Outlook outlook(hand, prompt.chair);
    if (!prompt.isClaim()) return {Action::kDiscard, outlook.bestDiscard()};
    // A claim that gets here allows a pung, since one for a win or a kong was answered above.
    return {outlook.pungHelps(tiles::kindOf(prompt.tile)) ? Action::kPung : Action::kPass};
}

}  // namespace localserver
