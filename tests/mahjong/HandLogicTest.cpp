/*
 * Checks the rules for winning, scoring and waiting hands in three ways. One test counts the wins
 * among all 14-tile hands of one suit, another compares random hands with a step-by-step reference
 * and a plain exhaustive search, and the rest are tables of chosen hands. Hands are written as
 * lists of kinds, which ids() turns into tile ids and counted() into counts per kind plus a number
 * of wilds. Most tables go through winType(), whose result the scoring functions also take as
 * input.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "mahjong/logic/MJGameLogicManager.h"
#include "mahjong/logic/MeldRecords.h"
#include "tests/support/RandomHands.h"
#include "tests/support/StepByStepWinTest.h"

namespace {

using Logic = MJGameLogicManager;
using Meld = MJInsideOnShouPukeData;
using testing::ElementsAre;

// The keys are the same numbers that winType() returns for a winning hand.
const Logic::IntSet kAllMethods{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
constexpr int kWild = 99;  // Written * in a hand.

/// Tile ids for a list of kinds; each takes the next copy.
Logic::TileIds ids(const std::string& kinds) {
    Logic::TileIds hand;
    std::map<int, int> copies;
    std::istringstream words(kinds);
    for (std::string word; words >> word;) {
        const int kind = word == "*" ? kWild : std::stoi(word);
        // An id is the kind times ten plus a copy number from 1, so "11 11 12" becomes 111, 112,
        // 121. The numbering restarts with each call, so a meld and a hand built separately can
        // share ids.
        hand.push_back(kind * 10 + ++copies[kind]);
    }
    return hand;
}

Logic::CountedHand counted(const std::string& kinds) {
    return Logic::countHand(ids(kinds), {{kWild, 1}});
}

Meld meld(int type, const std::string& kinds) {
    return {.tiles = ids(kinds), .type = type};
}

int winType(const std::string& kinds, const Logic::IntSet& methods) {
    const auto hand = counted(kinds);
    // Starts at a value that no table expects, so a win that leaves the type unset is noticed. A
    // result of 0 means that the hand does not win.
    int type = -1;
    const bool wins = Logic::Caculate_Can_Hupai_And_Fanshu(hand.counts, hand.wilds, type, methods);
    EXPECT_EQ(wins, type != 0);
    return type;
}

/// Tries every meld and pair that could hold the lowest tile, with no shortcut.
bool trulyWins(Logic::CountMap counts, int wilds, bool needsPair = true) {
    // Spent kinds must go, because the first key is taken below as the lowest tile still held.
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    // With no tiles left, the wilds have to form whole groups by themselves, plus the pair if it
    // is still missing: 2 or 5 wilds will do with a pair to make, 0 or 3 without. A negative
    // number means that the last group took more wilds than there were.
    if (wilds < 0 || counts.empty()) return wilds >= 0 && wilds % 3 == (needsPair ? 2 : 0);
    const int low = counts.begin()->first;
    const auto after = [&](std::vector<int> group) {
        auto rest = counts;
        int wildsLeft = wilds;
        // Each tile of the group comes from the hand if it is there and from the wilds if not.
        // With 18, 19 and one wild, the run from 17 uses the wild for 17 and leaves none.
        for (int kind : group) --(rest[kind] > 0 ? rest[kind] : wildsLeft);
        return trulyWins(rest, wildsLeft, needsPair && group.size() == 3);
    };
    // A run that holds the lowest tile starts at most two below it. For 12 the starts are 10, 11
    // and 12, and 10 is turned down because a run must begin at rank 1 to 7 of the same suit.
    for (int start = low - 2; start <= low; ++start) {
        const bool inSuit = tiles::isNumbered(low) && start / 10 == low / 10 && start % 10 >= 1 && start % 10 <= 7;
        if (inSuit && after({start, start + 1, start + 2})) return true;
    }
    return after({low, low, low}) || (needsPair && after({low, low}));
}

TEST(HandLogic, ExactlyThePublishedNumberOfOneSuitHandsWin) {
    int hands = 0, wins = 0;
    // The nine counts are the base-5 digits of one number, hence 5 to the power of 9 rounds. The
    // lowest digit belongs to kind 21, so 6, which is 11 in base 5, means one 21 and one 22.
    for (int digits = 0; digits < 1953125; ++digits) {  // Five counts for each of nine ranks.
        int size = 0;
        for (int rest = digits; rest > 0; rest /= 5) size += rest % 5;
        if (size != 14) continue;
        Logic::CountMap counts;
        for (int rest = digits, kind = 21; rest > 0; rest /= 5, ++kind) counts[kind] = rest % 5;
        ++hands;
        wins += Logic::Check_Addtional_Laizi_NormalValueCount_Canhupai_New_2(counts, 0);
    }
    EXPECT_EQ(hands, 118800);
    EXPECT_EQ(wins, 13259);
}

TEST(HandLogic, WithWildsItFollowsItsRulesAndNeverFindsAFalseWin) {
    // Besides a single suit and honours alone, the ranges include some that cross from one suit
    // into the next or into the honours, where a run must not continue.
    const std::pair<int, int> kindRanges[] = {{11, 19}, {15, 25}, {21, 26}, {36, 47}, {41, 47}};
    // The fixed seed gives the same hands on each run, so a failure can be repeated.
    std::mt19937 random(1);
    int wins = 0;
    for (int round = 0; round < 15000; ++round) {
        const auto [lowest, highest] = kindRanges[random() % std::size(kindRanges)];
        const int wilds = random() % 5;
        // Tiles and wilds together make 8, 11 or 14, which is two, three or four melds and a pair.
        // That is why each decomposition below must have 3, 4 or 5 entries.
        const auto counts =
            Logic::countHand(randomTiles(random, 8 + 3 * (round % 3) - wilds, lowest, highest), {}).counts;
        const bool won = Logic::Check_Addtional_Laizi_NormalValueCount_Canhupai_New_2(counts, wilds);
        Logic::Decompositions found;
        ASSERT_EQ(won, stepbystep::winsNormally(counts, wilds)) << testing::PrintToString(counts) << wilds;
        ASSERT_EQ(won, Logic::Check_Addtional_Laizi_NormalValueCount_Canhupai_New1(counts, wilds, 45, found));
        for (const auto& melds : found) ASSERT_EQ(melds.size(), 3u + round % 3);
        // Checked in one direction only: a reported win must be real, but the shortcuts may miss
        // one, as a hand in the pattern table shows.
        ASSERT_TRUE(!won || trulyWins(counts, wilds)) << testing::PrintToString(counts) << wilds;
        ASSERT_EQ(Logic::Check_Addtional_Laizi_NormalValueCount_Canhupai_XunWu(counts, wilds),
                  stepbystep::winsXunWu(counts, wilds))
            << testing::PrintToString(counts) << wilds;
        wins += won;
    }
    // Guards against a run in which nearly all hands lose and the comparisons prove little.
    EXPECT_GT(wins, 3000);
}

TEST(HandLogic, NamesTheFirstAllowedPatternThatFits) {
    // With no methods allowed, pattern 1 is still tried. The order is not by number: 11 11 12 12
    // 13 13 24 24 25 25 26 26 41 41 is both seven pairs and four runs with a pair, and gives 2
    // when all methods are allowed but 1 when none are.
    const struct {
        const char* hand;
        int withAllMethods, withNone;
    } cases[] = {
        {"11 12 13 14 15 16 17 18 19 21 21 21 33 33", 1, 1},
        {"11 12 13 21 22 23 31 32 33 41 41 42 42 *", 1, 1},
        {"11 12 13 21 22 23 31 32 33 41 45 * * *", 1, 1},
        {"41 41 41 41 11 12 13 21 22 23 31 31 * *", 1, 1},
        {"41 41 41 41 11 12 13 21 22 23 31 31 32 *", 0, 0},
        {"* *", 1, 1},
        {"* * * * *", 0, 0},
        {"15 * * * *", 1, 1},
        {"18 19 21 33 33", 0, 0},
        {"11 12 15 16 17 21 22 23 31 32 33 44 44 44", 0, 0},  // 11 12 have no third and no wild to fill it.
        {"11 12 15 16 17 21 22 23 31 32 33 44 44 *", 1, 1},
        {"11 12 13 21 22 23 31 32 33 35 36 37 * *", 1, 1},
        {"11 13 21 22 23 31 32 33 15 15 16 17 18 *", 1, 1},
        {"19 21 22 23 31 32 33 15 15 16 17 18 * *", 1, 1},
        {"12 14 14 14 15 15 16 16 17 18 18 18 19 *", 0, 0},  // A true win that the shortcuts miss.
        {"11 11 22 22 33 33 44 44 15 15 16 16 17 17", 2, 0},
        {"11 11 22 22 33 33 44 44 15 15 16 16 17 *", 2, 0},
        {"11 11 11 11 22 22 33 33 44 44 15 15 16 16", 2, 0},
        {"11 11 11 22 22 33 33 44 44 15 15 16 16 *", 2, 0},
        {"11 11 12 12 13 13 24 24 25 25 26 26 41 41", 2, 1},
        {"11 11 11 22 22 33 33 44 44 15 15 18 18 *", 2, 0},
        {"11 11 11 22 22 33 33 44 44 15 15 16 16 17", 0, 0},
        {"11 11 22 22 33 33 44 44 15 15 *", 0, 0},
        {"11 19 21 29 31 39 41 42 43 44 45 46 47 47", 3, 0},
        {"11 19 21 29 31 39 41 42 43 44 45 46 47 *", 3, 0},
        {"11 19 21 29 31 39 41 42 43 44 45 46 * *", 3, 0},
        {"11 12 19 21 29 31 39 41 42 43 44 45 46 47", 0, 0},
        {"11 11 19 19 21 29 31 39 41 42 43 44 45 *", 0, 0},
        {"11 19 21 29 31 39 41 42 43 44 *", 0, 0},
        {"41 42 43 44 44 44 45 46 47 11 12 13 15 15", 4, 0},
        {"41 41 42 42 43 43 11 12 13 21 22 23 15 15", 4, 0},
        {"42 43 33 33 33 45 45 45 11 12 13 15 15 *", 4, 0},
        {"11 14 17 22 25 28 33 36 39 41 42 43 44 45", 5, 0},
        {"11 14 17 22 25 28 33 36 39 41 42 43 44 *", 5, 0},
        {"11 13 17 22 25 28 33 36 39 41 42 43 44 45", 0, 0},
        {"0 0", 0, 0},
        {"48 48 48 11 11", 0, 0},
        {"11 11 11 11 11", 0, 0},
    };
    for (const auto& [hand, withAllMethods, withNone] : cases) {
        EXPECT_EQ(winType(hand, kAllMethods), withAllMethods) << hand;
        EXPECT_EQ(winType(hand, {}), withNone) << hand;
    }
}

TEST(HandLogic, ListsSpecialHandsAndTheirMultiplier) {
    // Both melds are in the twenties, so the hand decides whether a row keeps to one suit. Beside
    // the pung, 21 22 23 41 41 adds honours and lists 7, while 22 22 22 25 25 has none and lists
    // 8.
    const Meld pung = meld(Meld::kPung, "29 29 29"), kong = meld(Meld::kKong, "24 24 24 24");
    const struct {
        const char* hand;
        std::vector<Meld> melds;
        std::vector<int> codes;
        int multiplier;
    } cases[] = {
        {"11 12 13 25 25", {}, {}, 1},
        {"11 11 * 25 25", {pung}, {1}, 2},
        {"11 11 11 25 25", {kong}, {}, 1},
        {"21 22 23 41 41", {pung}, {7}, 2},
        {"22 22 22 41 *", {pung}, {7, 1}, 3},
        {"21 22 23 25 25", {kong}, {8}, 3},
        {"22 22 22 25 25", {pung}, {8, 1}, 4},
        {"11 11 11 41 41", {pung}, {11, 1}, 4},
        {"11 11 11 39 39", {pung}, {12, 1}, 4},
        {"11 11", {meld(1, "11 12 13"), pung}, {}, 1},
        {"41 41 41 45 45", {}, {9, 11, 1}, 4},
        {"15 15", {kong, kong, kong, kong}, {10}, 5},
        {"11 11 22 22 33 33 44 44 15 15 16 16 17 17", {}, {3}, 3},
        {"11 11 12 12 14 14 44 44 15 15 16 16 18 18", {}, {3, 7}, 4},
        {"11 11 11 * 33 33 33 33 15 15 16 16 17 17", {}, {5}, 4},
        {"11 19 21 29 31 39 41 42 43 44 45 46 47 47", {}, {2}, 5},
    };
    for (const auto& [hand, melds, expectedCodes, multiplier] : cases) {
        const auto [counts, wilds] = counted(hand);
        const int type = winType(hand, kAllMethods);
        // The 77 must be gone afterwards, which shows that the call replaces the list and does not
        // append to it.
        std::vector<int> codes{77};
        Logic::CaculateHupai_Specail_Leixing(counts, wilds, melds, type, codes);
        EXPECT_EQ(codes, expectedCodes) << hand;
        // In these rows a hand without codes counts 1 and the codes add to that. Codes 7 and 1
        // give 2 each when alone, and 3 together.
        EXPECT_EQ(Logic::Caculate_Fangshu(counts, wilds, type, melds), multiplier) << hand;
    }
}

TEST(HandLogic, ListsWaitingTilesFromTheSuitsHeld) {
    const Logic::IntSet normal{{1, 1}}, pairs{{1, 1}, {2, 1}}, orphans{{3, 1}}, redWild{{45, 1}};
    const struct {
        const char* hand;
        Logic::IntSet methods, wildSet;
        const char* waiting;
    } cases[] = {
        {"11 11 11 22 22 22 33 33 33 44 44 44 15", normal, {}, "15x2 "},
        {"11 12 13 14 15 16 17 18 19 11 12 13 15", normal, {}, "15x3 "},
        {"11 11 22 22 33 33 44 44 15 15 16 16 17", pairs, {}, "17x3 "},
        {"11 11 22 22 33 33 44 44 15 15 16 16 17", normal, {}, ""},
        {"11 11 11 22 22 33 33 44 44 15 15 16 16", pairs, {}, "11x4 "},
        {"11 19 21 29 31 39 41 42 43 44 45 46 47",
         orphans,
         {},
         "11x5 19x5 21x5 29x5 31x5 39x5 41x5 42x5 43x5 44x5 45x5 46x5 47x5 "},
        {"41 41 41 42 42 42 43 43 43 44 44 45 45", normal, {}, "44x4 45x4 "},
        // A held wild tile brings the honours in as candidates, and none of them completes this hand.
        {"11 12 13 21 22 23 31 32 33 15 15 16 45", pairs, redWild, "14x1 15x1 16x1 17x1 18x1 "},
        {"45", pairs, redWild, "41x4 42x4 43x4 44x4 46x4 47x4 "},
        {"11 11 11 11", pairs, {}, ""},
    };
    for (const auto& [hand, methods, wildSet, expected] : cases) {
        std::string text;
        for (const auto& tile :
             Logic::Caculate_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(0, ids(hand), wildSet, {}, methods)) {
            EXPECT_EQ(tile.multiplied, tile.multiplier > 1) << hand;
            // Order counts as well as content. An entry reads kind, x, multiplier: 15x2 means that
            // drawing 15 wins at double, there because the hand then consists of triplets and a
            // pair.
            text += std::to_string(tile.kind) + "x" + std::to_string(tile.multiplier) + " ";
        }
        EXPECT_EQ(text, expected) << hand;
    }
}

TEST(HandLogic, MarksEveryCopyWhoseDiscardLeavesAReadyHand) {
    const auto marked = [](const char* hand, const Logic::IntSet& wildSet = {}) {
        return Logic::FindCanTingPaiValuexMap_A(ids(hand), wildSet, {});
    };
    // Without one 15 the hand waits for 41 beside 15 16 17; without 41 it waits for 15 or 18. Both
    // copies of 15 are marked, since either may be thrown.
    EXPECT_EQ(marked("11 12 13 21 22 23 31 32 33 15 15 16 17 41"), (Logic::IntSet{{151, 1}, {152, 1}, {411, 1}}));
    // The wild tile 451 is left unmarked, although 11 alone would also wait for its pair.
    EXPECT_EQ(marked("11 45", {{45, 1}}), (Logic::IntSet{{111, 1}}));
    // These hands have 13 and 12 tiles, so there is no extra tile to throw and nothing is marked.
    for (const char* hand : {"11 12 13 21 22 23 31 32 33 15 15 16 17", "11 12 13 21 22 23 31 32 33 15 15 16"}) {
        EXPECT_TRUE(marked(hand).empty()) << hand;
    }
}

TEST(HandLogic, WildFlyingNeedsASpareWildTileBesideCompleteGroups) {
    const Logic::IntSet wild{{15, 1}};
    EXPECT_TRUE(Logic::isWildFlyingHand(ids("11 12 13 21 22 23 31 32 33 41 41 41 15"), wild, {}));
    EXPECT_FALSE(Logic::isWildFlyingHand(ids("11 12 13 21 22 23 31 32 33 41 41 41"), wild, {}));
    EXPECT_FALSE(Logic::isWildFlyingHand(ids("11 12 13 15"), {}, {}));
    // These count only with the special patterns allowed. In the first, one 15 completes the pair
    // of 27 for six pairs, and the other 15 is left to pair with whatever comes.
    for (const char* hand : {"11 11 22 22 33 33 44 44 18 18 27 15 15", "41 42 44 15"}) {
        EXPECT_TRUE(Logic::isWildFlyingHand(ids(hand), wild, kAllMethods)) << hand;
        EXPECT_FALSE(Logic::isWildFlyingHand(ids(hand), wild, {})) << hand;
    }
}

TEST(HandLogic, ListFormsCountALastWildTileAsItself) {
    const auto hand = ids("11 12 45 25 25");
    EXPECT_TRUE(Logic::JudegeCanHupai_Normal_Type_Lazi(hand, 45, false));
    // Naming 451 as the last tile makes it a plain 45. It no longer stands in for 13, so 11 12
    // stays unfinished.
    EXPECT_FALSE(Logic::JudegeCanHupai_Normal_Type_Lazi(hand, 45, false, 451));
    // No two of the ten scattered tiles fit into one group, so four wilds cannot complete a normal
    // hand here. When 451 counts as itself, three wilds remain.
    const auto fourWilds = ids("45 45 45 45 11 14 17 21 24 27 31 34 37 41");
    EXPECT_TRUE(Logic::JudegeCanHupai_Normal_Type_Lazi(fourWilds, 45, true));
    EXPECT_FALSE(Logic::JudegeCanHupai_XunWu_Wanfa_Type_Lazi(fourWilds, 45, true, 451));
    EXPECT_TRUE(Logic::JudegeCanHupai_XW_ShisanLan_Type_Lazi(fourWilds, 45, 451));
}

TEST(HandLogic, NeighboursStayInsideTheirSuit) {
    EXPECT_EQ(Logic::GetPukeNormalValue(tiles::kNoTile), 0);
    EXPECT_EQ(Logic::GetPukeNormalValue(453), 45);
    EXPECT_EQ(Logic::Get_Nearby_Normal_Value(17, 2), 19);
    EXPECT_EQ(Logic::Get_Nearby_Normal_Value(19, 1), -1);
    EXPECT_EQ(Logic::Get_Nearby_Normal_Value(21, -1), -1);
    // 19 plus 2 is 21, a real kind but in the next suit, so the sum alone cannot tell that it is
    // out of reach.
    EXPECT_EQ(Logic::Get_Nearby_Normal_Value(19, 2), -1);
    EXPECT_EQ(Logic::Get_Nearby_Normal_Value(41, 1), -1);
    EXPECT_EQ(Logic::Get_Nearby_Normal_Value(41, 0), 41);
}

TEST(HandLogic, AMeldKeepsOnlyTheTilesThatItsRecordHasRoomFor) {
    Meld group;
    // The record claims 7 tiles but has five places, so five are read.
    group.FromServerData({1, 3, 1, 2, 7, {111, 112, 113, 114, 121}});
    EXPECT_THAT(group.GetValueList(), ElementsAre(111, 112, 113, 114, 121));
    for (const int count : {0, -4}) {
        // The same object is filled again, so an empty list also shows that the earlier five tiles
        // were cleared.
        group.FromServerData({1, 3, 1, 2, count, {111}});
        EXPECT_TRUE(group.tiles.empty()) << count;
    }
}

}  // namespace
