/*
 * Offers win tests for callers that hold tile ids and a single wild kind. Most of them split the
 * ids into counts and a number of wild tiles, then pass both to the matching test on counts. Some
 * also take the last tile, which then plays as itself even if it is of the wild kind.
 */
#include "mahjong/logic/MJGameLogicManager.h"
#include "mahjong/logic/MeldSearch.h"

namespace {

MJGameLogicManager::CountedHand countWithWildKind(const MJGameLogicManager::TileIds& ids, int wildKind,
                                                  int lastTile = tiles::kNoTile) {
    auto hand = MJGameLogicManager::countHand(ids, {{wildKind, 1}});
    // With wild kind 45 and last tile 451, two held wild tiles become one wild tile and one plain
    // 45. The first test matters because kindOf(kNoTile) is 0, which would match a wild kind of 0.
    if (lastTile > 0 && tiles::kindOf(lastTile) == wildKind && hand.wilds > 0) {
        --hand.wilds;
        hand.counts[wildKind] = 1;
    }
    return hand;
}

}  // namespace

bool MJGameLogicManager::Check_Addtional_Laizi_NormalValueCount_Canhupai_New1(const CountMap& counts, int wilds,
                                                                              int wildKind, Decompositions& found) {
    const auto hand = KindCounts::from(counts);
    // New decompositions are appended to what found already holds, and the result tells whether
    // this call added one. Counts that cannot be converted give false and leave found untouched.
    return hand && MeldSearch(found, wildKind).formsMeldsAndPair(*hand, wilds);
}

MJGameLogicManager::IntSet MJGameLogicManager::Caculate_Out_CanTingPai_NormalValue_map(const CountMap& counts) {
    return Caculate_Out_CanTingPai_NormalValue_map_A(counts, 0, {{kSevenPairs, 1}, {kThirteenOrphans, 1}});
}

bool MJGameLogicManager::JudegeCanHupai_Normal_Type_Lazi(const TileIds& hand, int wildKind, bool fourWildsWin) {
    return JudegeCanHupai_Normal_Type_Lazi(hand, wildKind, fourWildsWin, tiles::kNoTile);
}

bool MJGameLogicManager::JudegeCanHupai_Normal_Type_Lazi(const TileIds& hand, int wildKind, bool fourWildsWin,
                                                         int lastTile) {
    const auto [counts, wilds] = countWithWildKind(hand, wildKind, lastTile);
    // Four wild tiles win at once whatever the rest is, but not when the last tile is one of them:
    // it then counts as itself and only three remain.
    return (fourWildsWin && wilds == tiles::kCopies) ||
           Check_Addtional_Laizi_NormalValueCount_Canhupai_New_2(counts, wilds);
}

bool MJGameLogicManager::JudegeCanHupai_QixiaoDui_Type_Lazi(const TileIds& hand, int wildKind, int& quads) {
    const auto [counts, wilds] = countWithWildKind(hand, wildKind);
    // The quads are set even when the hand turns out not to be seven pairs, so read them only
    // after a true result.
    quads = Caculate_QixiaoDui_FouValueCount(counts, wilds);
    return JudegeCanHupai_QixiaoDui_Type_Lazi_NormaValueCount_Map(counts, wilds);
}

bool MJGameLogicManager::JudegeCanHupai_ShiSanyao_Type_Lazi(const TileIds& hand, int wildKind) {
    const auto [counts, wilds] = countWithWildKind(hand, wildKind);
    return JudegeCanHupai_ShiSanyao_Type_Lazi_NormaValueCount_Map(counts, wilds);
}

bool MJGameLogicManager::JudegeCanHupai_XunWu_Wanfa_Type_Lazi(const TileIds& hand, int wildKind, bool fourWildsWin,
                                                              int lastTile) {
    const auto [counts, wilds] = countWithWildKind(hand, wildKind, lastTile);
    return (fourWildsWin && wilds == tiles::kCopies) ||
           Check_Addtional_Laizi_NormalValueCount_Canhupai_XunWu(counts, wilds);
}

bool MJGameLogicManager::JudegeCanHupai_XW_ShisanLan_Type_Lazi(const TileIds& hand, int wildKind, int lastTile) {
    // Holding four wild tiles is no shortcut here; the pattern itself must fit.
    const auto [counts, wilds] = countWithWildKind(hand, wildKind, lastTile);
    return Check_Addtional_Laizi_NormalValueCount_Canhupaii_XW_ShisanLan(counts, wilds);
}
