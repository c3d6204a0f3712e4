#pragma once

#include "mahjong/logic/KindCounts.h"

/// The winning patterns beside melds and a pair, on flat counts.
namespace patterns {

constexpr int kFullHand = 14;

bool isSevenPairs(const KindCounts& hand, int wilds);
bool isSixPairs(const KindCounts& hand, int wilds);
bool isThirteenOrphans(const KindCounts& hand, int wilds);
bool isThirteenUnrelated(const KindCounts& hand, int wilds);
bool formsXunWuMelds(const KindCounts& hand, int wilds);
bool formsXunWuMeldsAndPair(const KindCounts& hand, int wilds);

}  // namespace patterns
