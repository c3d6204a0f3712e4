/*
 * Searches for a way to split a hand into melds, working on sets of kinds. Each pass takes the
 * melds that leave no choice, then branches on the lowest kind left, as a pung or as a sequence.
 * The hand and the wild tiles are used up in place, so a branch that may be followed by another
 * works on copies. Without found_ the first success ends the search; with it, melds_ serves as a
 * stack that is cut back between branches.
 */
#include "mahjong/logic/MeldSearch.h"

using namespace kinds;

namespace {

constexpr KindSet sequenceFrom(KindSet lowest) {
    return lowest | up(lowest) | up(lowest, 2);
}

/// The sequence that two neighbouring single tiles must form because nothing lies on one side of them; else empty.
KindSet forcedSequence(KindSet held, KindSet low) {
    KindSet sequence = 0;
    // For 14 and 15 with 13 held but neither 16 nor 17, the first test fails and the second gives
    // 13, 14, 15.
    if (!(held & (down(low) | down(low, 2)))) {
        sequence = sequenceFrom(low);
    } else if (!(held & (up(low, 2) | up(low, 3)))) {
        sequence = sequenceFrom(down(low));
    }
    // A run that leaves the suit is dropped: 18 and 19 without 16 or 17 would give 18, 19, 20, so
    // they are left to the branching step.
    return sequence & ~kNumbered ? 0 : sequence;
}

/// The one sequence tried for the lowest kind: upwards, unless the suit ends first.
KindSet sequenceOfPivot(KindSet held, KindSet pivot) {
    if (up(pivot, 2) & kNumbered) return sequenceFrom(pivot);
    // An 18 with a 19 gives 17, 18, 19; an 18 alone gives 16, 17, 18. The pivot is the lowest kind
    // held, so wild tiles must fill the places below it.
    return sequenceFrom(down(pivot, held & up(pivot) ? 1 : 2));
}

}  // namespace

bool MeldSearch::formsMeldsAndPair(const KindCounts& hand, int wilds) {
    if (!found_) {
        return anyPair(hand, wilds, [&](KindSet, KindCounts rest, int wildsLeft) { return search(rest, wildsLeft); });
    }
    const size_t before = found_->size();
    anyPair(hand, wilds, [&](KindSet pair, const KindCounts& rest, int wildsLeft) {
        const size_t start = found_->size();
        formsMelds(rest, wildsLeft);
        // The entries from start onwards came from this pair, so each gets it as its last element.
        for (size_t i = start; i < found_->size(); ++i) {
            (*found_)[i].emplace_back().SetDuiZi(pair ? lowest(pair) : wildKind_);
        }
        // Refusing every pair makes anyPair go on to the next one.
        return false;
    });
    return found_->size() > before;
}

bool MeldSearch::formsMelds(KindCounts hand, int wilds) {
    const size_t depth = melds_.size();
    const bool formed = search(hand, wilds);
    melds_.resize(depth);
    return formed;
}

bool MeldSearch::search(KindCounts& hand, int wilds) {
    // Honours go first because they can only form pungs here, so a shortage of wild tiles shows
    // before any branching.
    if (!takeHonours(hand, wilds)) return false;
    takeIsolatedPungs(hand);
    if (!takeForcedSequences(hand, wilds)) return false;
    if (hand.held() != 0) return branchOnLowestKind(hand, wilds);
    if (found_) recordDecomposition(wilds);
    return true;
}

bool MeldSearch::takeHonours(KindCounts& hand, int& wilds) {
    while (const KindSet honours = hand.held() & kHonours) {
        if (!takePung(hand, wilds, first(honours))) return false;
    }
    return true;
}

void MeldSearch::takeIsolatedPungs(KindCounts& hand) {
    int noWilds = 0;
    // A kind with three copies qualifies unless both neighbours are held. Taking pungs can free
    // others: with three each of 13, 14 and 15, the outer two go first and 14 follows in the next
    // round.
    while (KindSet isolated = hand.atLeast(3) & ~(up(hand.held()) & down(hand.held()))) {
        for (; isolated != 0; isolated &= isolated - 1) takePung(hand, noWilds, first(isolated));
    }
}

bool MeldSearch::takeForcedSequences(KindCounts& hand, int& wilds) {
    for (;;) {
        const KindSet singles = hand.exactly(1);
        KindSet sequence = 0;
        // The assignment is also the condition: an empty set means this pair of singles is not
        // forced, and the scan goes on.
        if (!any(singles & down(singles), [&](KindSet low) { return sequence = forcedSequence(hand.held(), low); })) {
            return true;
        }
        if (!takeSequence(hand, wilds, sequence)) return false;
    }
}

bool MeldSearch::branchOnLowestKind(KindCounts& hand, int wilds) {
    const KindSet pivot = first(hand.held());
    // Three of the four copies leave as a pung without wild tiles, so the branches below deal with
    // the single copy left.
    if (hand.atLeast(4) & pivot) takePung(hand, wilds, pivot);
    if (hasDeadKind(hand, wilds)) return false;

    const size_t depth = melds_.size();
    KindCounts rest = hand;
    int wildsLeft = wilds;
    const bool asPung = takePung(rest, wildsLeft, pivot) && search(rest, wildsLeft);
    if (asPung && !found_) return true;
    melds_.resize(depth);
    // The sequence is searched before asPung is read, so that recording also covers this branch
    // after the pung has succeeded.
    return (takeSequence(hand, wilds, sequenceOfPivot(hand.held(), pivot)) && search(hand, wilds)) || asPung;
}

bool MeldSearch::hasDeadKind(const KindCounts& hand, int wilds) {
    // Two wild tiles can complete a pung with any single tile.
    if (wilds >= 2) return false;
    const KindSet numbered = hand.held() & kNumbered;
    // This is only a quick rejection. Without wild tiles 11, 12, 14 fails, as no kind has three
    // copies or a full run; with one, each has a neighbour within two ranks and passes.
    const KindSet canMeld = wilds == 1
                                ? hand.atLeast(2) | up(numbered) | up(numbered, 2) | down(numbered) | down(numbered, 2)
                                : hand.atLeast(3) | sequenceFrom(numbered & down(numbered) & down(numbered, 2));
    return (hand.held() & ~canMeld) != 0;
}

bool MeldSearch::takePung(KindCounts& hand, int& wilds, KindSet kind) {
    // Two copies miss one and a single copy misses two. A kind not held would also come out as
    // two, so callers must pass a held one.
    const int missing = !(hand.atLeast(2) & kind) + !(hand.atLeast(3) & kind);
    if (missing > wilds) return false;
    wilds -= missing;
    hand.take(kind, 3);
    if (found_) recordPung(lowest(kind), missing);
    return true;
}

bool MeldSearch::takeSequence(KindCounts& hand, int& wilds, KindSet sequence) {
    // For 13, 14, 15 with no 14 held, one wild tile is spent. Too few wild tiles fail before the
    // hand or the number changes.
    const KindSet missing = sequence & ~hand.held();
    if (size(missing) > wilds) return false;
    wilds -= size(missing);
    hand.take(sequence);
    if (found_) recordSequence(sequence, missing);
    return true;
}

void MeldSearch::recordPung(int kind, int wilds) {
    melds_.emplace_back().SetKeZi_Laizi(kind, wilds);
}

void MeldSearch::recordSequence(KindSet sequence, KindSet missing) {
    const int start = lowest(sequence);
    const auto fill = [&](int kind) { return missing & only(kind) ? kind : 0; };
    melds_.emplace_back().SetShunZi_Laizi(start, fill(start), fill(start + 1), fill(start + 2));
}

void MeldSearch::recordDecomposition(int spareWilds) {
    // Each meld uses three tiles, wild ones included, so a hand of a multiple of three leaves its
    // spare wild tiles in threes.
    for (; spareWilds >= 3; spareWilds -= 3) recordPung(wildKind_, 3);
    found_->push_back(melds_);
}
