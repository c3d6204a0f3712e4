#pragma once

// A tile id names one physical tile: suit * 100 + rank * 10 + copy. Its kind drops the copy: suit * 10 + rank.

#include <array>

namespace tiles {

constexpr int kNoTile = -1;
constexpr int kCopies = 4;

constexpr int kCharacters = 1;
constexpr int kDots = 2;
constexpr int kBamboo = 3;
constexpr int kHonours = 4;

constexpr int kEast = 41;
constexpr int kSouth = 42;
constexpr int kWest = 43;
constexpr int kNorth = 44;
constexpr int kRedDragon = 45;
constexpr int kLastDragon = 47;

/// Every kind, ascending.
inline constexpr std::array<int, 34> kKinds{11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28,
                                            29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 42, 43, 44, 45, 46, 47};

constexpr int kindOf(int id) {
    return id / 10;
}
constexpr int suitOf(int kind) {
    return kind / 10;
}
constexpr int rankOf(int kind) {
    return kind % 10;
}

constexpr bool isHonour(int kind) {
    return suitOf(kind) == kHonours;
}
constexpr bool isNumbered(int kind) {
    return kind > 10 && kind < 40 && rankOf(kind) != 0;
}
constexpr bool isKind(int kind) {
    return isNumbered(kind) || (kind >= kEast && kind <= kLastDragon);
}
constexpr bool isId(int id) {
    return isKind(kindOf(id)) && id % 10 >= 1 && id % 10 <= kCopies;
}

/// A one or a nine of a numbered suit.
constexpr bool isTerminal(int kind) {
    return isNumbered(kind) && (rankOf(kind) == 1 || rankOf(kind) == 9);
}
/// A terminal or an honour.
constexpr bool isOrphan(int kind) {
    return isTerminal(kind) || isHonour(kind);
}

/// The id of one copy of a kind; kNoTile when `kind` is none.
constexpr int idOf(int kind, int copy = 1) {
    return isKind(kind) ? kind * 10 + copy : kNoTile;
}

}  // namespace tiles
