#pragma once

#include <vector>

#include "mahjong/logic/KindCounts.h"
#include "mahjong/logic/MJZuheParaA.h"

/// Splits tiles into pungs and sequences. The order of its steps and its shortcuts define the game's win test, and
/// servers may judge the same way: a few hands that need a wild tile inside a run are not found, on purpose.
class MeldSearch {
public:
    /// Stops at the first decomposition and allocates nothing.
    MeldSearch() = default;
    /// Tries every branch and appends each decomposition to `found`; wild tiles alone are recorded as `wildKind`.
    MeldSearch(std::vector<MJZuheParaList>& found, int wildKind) : found_(&found), wildKind_(wildKind) {}

    bool formsMelds(KindCounts hand, int wilds);
    bool formsMeldsAndPair(const KindCounts& hand, int wilds);

    /// Is there a kind that can join no meld?
    static bool hasDeadKind(const KindCounts& hand, int wilds);

    /// Offers `tryRest(pairKind, rest, wildsLeft)` each way to set a pair aside, until it accepts one. The pair of
    /// two wild tiles has the empty set as its kind.
    template <class TryRest>
    static bool anyPair(const KindCounts& hand, int wilds, TryRest tryRest) {
        if (hand.held() == 0) return wilds == 2 && tryRest(0, hand, 0);
        if (wilds >= 2 && tryRest(0, hand, wilds - 2)) return true;
        return kinds::any(wilds > 0 ? hand.held() : hand.atLeast(2), [&](KindSet pair) {
            return tryRest(pair, hand.without(pair, 2), hand.atLeast(2) & pair ? wilds : wilds - 1);
        });
    }

private:
    bool search(KindCounts& hand, int wilds);
    bool takeHonours(KindCounts& hand, int& wilds);
    void takeIsolatedPungs(KindCounts& hand);
    bool takeForcedSequences(KindCounts& hand, int& wilds);
    bool branchOnLowestKind(KindCounts& hand, int wilds);

    /// Each takes one meld, fills it with wild tiles, and fails when they are too few.
    bool takePung(KindCounts& hand, int& wilds, KindSet kind);
    bool takeSequence(KindCounts& hand, int& wilds, KindSet sequence);

    void recordPung(int kind, int wilds);
    void recordSequence(KindSet sequence, KindSet missing);
    void recordDecomposition(int spareWilds);

    std::vector<MJZuheParaList>* found_ = nullptr;
    int wildKind_ = 0;
    MJZuheParaList melds_;  ///< Those taken on the way to the present branch; empty unless recording.
};
