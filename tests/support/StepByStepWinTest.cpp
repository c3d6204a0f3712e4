/*
 * Decides whether tiles and wilds make one pair and otherwise groups of three. `winsWithPair`
 * tries each pair and hands the rest to a search, which branches between pungs and sequences.
 * Wilds are a budget: each tile that `take` finds missing costs one, and a branch fails when the
 * budget goes below zero. Counts pass by value into each branch, so a failed one leaves its
 * caller's tiles alone. Callers must pass a whole hand, as the number of tiles is not checked.
 */
#include "tests/support/StepByStepWinTest.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace stepbystep {
namespace {

// Sequences stay within ranks 1 to 9: 19 with distance 1 gives -1, which `countNear` then finds no
// tiles for.
int nearby(int kind, int distance) {
    const int rank = kind % 10 + distance;
    return rank < 1 || rank > 9 ? -1 : kind + distance;
}

int countNear(const CountMap& counts, int kind, int distance) {
    const auto found = counts.find(nearby(kind, distance));
    return found == counts.end() ? 0 : found->second;
}

/// Takes the tiles that are there and returns how many were not.
int take(CountMap& counts, std::initializer_list<int> kinds) {
    int missing = 0;
    for (int kind : kinds) {
        if (!counts.contains(kind)) {
            ++missing;
        } else if (--counts[kind] == 0) {
            counts.erase(kind);
        }
    }
    return missing;
}

// Finds a kind whose cheapest group costs more wilds than are left. A lone 15 without 13, 14, 16
// or 17 needs two, so one wild is not enough.
bool hasDeadKind(CountMap counts, int wilds) {
    return std::ranges::any_of(counts, [&](const auto& entry) {
        const auto absent = [&](int distance) { return countNear(counts, entry.first, distance) == 0 ? 1 : 0; };
        return std::min({3 - entry.second, absent(1) + absent(2), absent(-1) + absent(1), absent(-2) + absent(-1)}) >
               wilds;
    });
}

bool takeIsolatedPungs(CountMap& counts) {
    const CountMap snapshot = counts;
    for (const auto& [kind, count] : snapshot) {
        if (count >= 3 && !(countNear(snapshot, kind, 1) && countNear(snapshot, kind, -1))) {
            take(counts, {kind, kind, kind});
        }
    }
    return counts != snapshot;
}

bool takeForcedSequence(CountMap& counts, int& wilds) {
    for (int low = 11; low < 39; ++low) {
        if (low % 10 == 0 || low % 10 == 9) continue;
        // With nothing one or two below, a single 12 and a single 13 are taken as 12, 13, 14; a
        // missing 14 costs a wild.
        const bool upwards = !countNear(counts, low, -1) && !countNear(counts, low, -2);
        if (!upwards && (countNear(counts, low, 2) || countNear(counts, low, 3))) continue;
        const int third = nearby(low, upwards ? 2 : -1);
        if (third < 0 || countNear(counts, low, 0) != 1 || countNear(counts, low, 1) != 1) continue;
        wilds -= take(counts, {low, low + 1, third});
        return true;
    }
    return false;
}

using Search = bool (*)(CountMap, int);

bool formsAfter(Search search, CountMap counts, int wilds, std::initializer_list<int> group) {
    wilds -= take(counts, group);
    return wilds >= 0 && search(counts, wilds);
}

bool formsMelds(CountMap counts, int wilds) {
    // Honours form only pungs here: four of a kind are a pung and a single, which costs two wilds.
    for (int honour = 41; honour <= 47; ++honour) {
        while (counts.contains(honour)) wilds -= take(counts, {honour, honour, honour});
    }
    if (wilds < 0) return false;
    while (takeIsolatedPungs(counts)) {
    }
    while (takeForcedSequence(counts, wilds)) {
        if (wilds < 0) return false;
    }
    if (counts.empty()) return true;

    const int pivot = counts.begin()->first;
    // Three of the four make a pung; the one left is still to be placed.
    if (counts[pivot] == 4) counts[pivot] = 1;
    if (hasDeadKind(counts, wilds)) return false;
    const int rank = pivot % 10;
    // Near rank 9 the sequence has to start below the pivot: 18 with 19 starts at 17, which costs
    // a wild.
    const int start = rank <= 7 ? pivot : countNear(counts, pivot, 1) ? pivot - 1 : pivot - 2;
    return formsAfter(formsMelds, counts, wilds, {pivot, pivot, pivot}) ||
           formsAfter(formsMelds, counts, wilds, {start, start + 1, start + 2});
}

// Besides pungs, any three different kinds of 41 to 44 make a group, and so do 45, 46 and 47.
// `formsMelds` gets the tiles once no honour is left.
bool formsXunWuMelds(CountMap counts, int wilds) {
    const auto after = [&](int a, int b, int c) { return formsAfter(formsXunWuMelds, counts, wilds, {a, b, c}); };
    const auto afterPung = [&](int kind) { return counts.contains(kind) && after(kind, kind, kind); };
    if (counts.contains(41)) return afterPung(41) || after(41, 42, 43) || after(41, 42, 44) || after(41, 43, 44);
    for (int a : {42, 45}) {
        if (counts.contains(a) || counts.contains(a + 1) || counts.contains(a + 2)) {
            return afterPung(a) || afterPung(a + 1) || afterPung(a + 2) || after(a, a + 1, a + 2);
        }
    }
    return formsMelds(counts, wilds);
}

bool winsWithPair(Search search, const CountMap& counts, int wilds) {
    if (counts.empty()) return wilds == 2;
    return (wilds >= 2 && search(counts, wilds - 2)) || std::ranges::any_of(counts, [&](const auto& entry) {
               return formsAfter(search, counts, wilds, {entry.first, entry.first});
           });
}

}  // namespace

bool winsNormally(CountMap counts, int wilds) {
    return winsWithPair(formsMelds, counts, wilds);
}
bool winsXunWu(CountMap counts, int wilds) {
    return winsWithPair(formsXunWuMelds, counts, wilds);
}

}  // namespace stepbystep
