#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "mahjong/logic/MJGameLogicManager.h"

/// `size` tile ids drawn from the four copies of each kind from `lowestKind` to `highestKind`.
inline std::vector<int> randomTiles(std::mt19937& random, int size, int lowestKind = 11, int highestKind = 47) {
    std::vector<int> wall;
    for (int kind = lowestKind; kind <= highestKind; ++kind) {
        for (int copy = 1; copy <= tiles::kCopies && tiles::isKind(kind); ++copy) wall.push_back(kind * 10 + copy);
    }
    std::vector<int> hand;
    std::sample(wall.begin(), wall.end(), std::back_inserter(hand), size, random);
    return hand;
}
