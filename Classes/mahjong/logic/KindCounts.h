#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <optional>

#include "mahjong/logic/Tiles.h"

/// A set of tile kinds, one bit each in ascending order. Every suit has 16 bits, so a shift by up to three ranks
/// never lands on a kind of another suit.
using KindSet = uint64_t;

namespace kinds {

constexpr KindSet only(int kind) {
    return KindSet{1} << ((tiles::suitOf(kind) - 1) * 16 + tiles::rankOf(kind));
}

template <class Predicate>
constexpr KindSet where(Predicate holds) {
    KindSet set = 0;
    for (int kind : tiles::kKinds) set |= holds(kind) ? only(kind) : 0;
    return set;
}

constexpr KindSet kNumbered = where(tiles::isNumbered);
constexpr KindSet kHonours = where(tiles::isHonour);
constexpr KindSet kOrphans = where(tiles::isOrphan);

constexpr int size(KindSet set) {
    return std::popcount(set);
}
/// The set of just the lowest member.
constexpr KindSet first(KindSet set) {
    return set & -set;
}
/// The lowest member of a set that is not empty.
constexpr int lowest(KindSet set) {
    const int bit = std::countr_zero(set);
    return (bit / 16 + 1) * 10 + bit % 16;
}
/// Every member moved up or down by some ranks.
constexpr KindSet up(KindSet set, int ranks = 1) {
    return set << ranks;
}
constexpr KindSet down(KindSet set, int ranks = 1) {
    return set >> ranks;
}

/// Calls `passes` with each member alone, ascending, until one passes.
template <class Test>
constexpr bool any(KindSet set, Test passes) {
    for (; set != 0; set &= set - 1) {
        if (passes(first(set))) return true;
    }
    return false;
}

}  // namespace kinds

/// How many tiles of each kind a hand holds, in a form that costs nothing to copy.
class KindCounts {
public:
    /// Nothing when the map holds something that is no kind, or more copies than exist.
    static std::optional<KindCounts> from(const std::map<int, int>& counts) {
        KindCounts flat;
        for (const auto& [kind, count] : counts) {
            if (count < 1) continue;
            // A tile id from a lying server that is no tile, or a fifth copy, would pass as a pair or a pung.
            if (!tiles::isKind(kind) || count > tiles::kCopies) return std::nullopt;
            const KindSet member = kinds::only(kind);
            for (int i = 0; i < tiles::kCopies; ++i) flat.atLeast_[i] |= i < count ? member : 0;
        }
        return flat;
    }

    KindSet held() const { return atLeast_[0]; }
    KindSet atLeast(int count) const { return count > tiles::kCopies ? 0 : atLeast_[count - 1]; }
    KindSet exactly(int count) const { return atLeast(count) & ~atLeast(count + 1); }

    /// The number of tiles of these kinds.
    int countOf(KindSet set) const {
        int count = 0;
        for (KindSet level : atLeast_) count += kinds::size(level & set);
        return count;
    }
    int total() const { return countOf(held()); }

    /// Takes up to `count` tiles of each of these kinds.
    void take(KindSet set, int count = 1) {
        for (int i = 0; i < tiles::kCopies; ++i) atLeast_[i] = (atLeast_[i] & ~set) | (atLeast(i + 1 + count) & set);
    }
    KindCounts without(KindSet set, int count = 1) const {
        KindCounts rest = *this;
        rest.take(set, count);
        return rest;
    }

private:
    std::array<KindSet, tiles::kCopies> atLeast_{};
};
