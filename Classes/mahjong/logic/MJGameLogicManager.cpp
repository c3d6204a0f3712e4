/*
 * Turns count maps into KindCounts and runs the tests for winning hands on them. A map that does
 * not convert is treated as a hand that cannot win. MeldSearch answers for plain melds, and the
 * functions in patterns answer for the other hands. Caculate_Can_Hupai_And_Fanshu goes through a
 * table of these tests to name a win type, while isWildFlyingHand starts from tile ids and has
 * countHand split off the wild ones. Nothing is kept between calls.
 */
#include "mahjong/logic/MJGameLogicManager.h"

#include <algorithm>

#include "mahjong/logic/MeldSearch.h"
#include "mahjong/logic/WinPatterns.h"

namespace {

// Gives the member search the same signature as the functions in patterns, so that passes can take
// either.
bool formsMelds(const KindCounts& hand, int wilds) {
    return MeldSearch().formsMelds(hand, wilds);
}
bool formsMeldsAndPair(const KindCounts& hand, int wilds) {
    return MeldSearch().formsMeldsAndPair(hand, wilds);
}

template <class Test>
bool passes(Test test, const MJGameLogicManager::CountMap& counts, int wilds) {
    // A map that does not convert fails without the test being run.
    const auto hand = KindCounts::from(counts);
    return hand && test(*hand, wilds);
}

struct WinTest {
    MJGameLogicManager::WinType type;
    bool (*test)(const KindCounts&, int wilds);
};

/// In the order that decides the win type of a hand that fits several.
constexpr WinTest kWinTests[] = {
    {MJGameLogicManager::kSevenPairs, patterns::isSevenPairs},
    {MJGameLogicManager::kThirteenOrphans, patterns::isThirteenOrphans},
    {MJGameLogicManager::kMeldsAndPair, formsMeldsAndPair},
    {MJGameLogicManager::kXunWuMelds, patterns::formsXunWuMeldsAndPair},
    {MJGameLogicManager::kThirteenUnrelated, patterns::isThirteenUnrelated},
};

}  // namespace

int MJGameLogicManager::Get_Nearby_Normal_Value(int kind, int distance) {
    if (distance == 0) return kind;
    const int rank = tiles::rankOf(kind);
    // Keeps the result within ranks 1 to 9: from rank 8 the distance may run from -7 to 1, so 2
    // gives -1. An honour gives -1 for any distance but 0.
    return tiles::isNumbered(kind) && distance >= 1 - rank && distance <= 9 - rank ? kind + distance : -1;
}

int MJGameLogicManager::FindMinShunziNormalValue(int a, int b, int c) {
    return std::min({a, b, c});
}

void MJGameLogicManager::CopyIntMap(std::map<int, int>& target, const std::map<int, int>& source) {
    for (const auto& [key, value] : source) target[key] = value;
}

MJGameLogicManager::TileIds MJGameLogicManager::GetInsidePukeAllValueList(Melds melds) {
    TileIds ids;
    for (const auto& meld : melds) ids.insert(ids.end(), meld.tiles.begin(), meld.tiles.end());
    return ids;
}

MJGameLogicManager::CountedHand MJGameLogicManager::countHand(const TileIds& hand, const IntSet& wildSet) {
    CountedHand counted;
    for (int id : hand) {
        const int kind = tiles::kindOf(id);
        // Only the chosen side is evaluated, so a wild kind gets no entry in counts, not even one
        // of 0.
        ++(wildSet.contains(kind) ? counted.wilds : counted.counts[kind]);
    }
    return counted;
}

bool MJGameLogicManager::Caculate_Can_Hupai_And_Fanshu(const CountMap& counts, int wilds, int& winType,
                                                       const IntSet& methods) {
    winType = kNoWin;
    const auto hand = KindCounts::from(counts);
    if (!hand) return false;
    // The first test that passes names the win. Without wilds, 11223344556677 in one suit is both
    // seven pairs and 123 123 456 456 77; it becomes kSevenPairs when methods holds that, else
    // kMeldsAndPair.
    for (const auto& [type, test] : kWinTests) {
        if ((type == kMeldsAndPair || methods.contains(type)) && test(*hand, wilds)) {
            winType = type;
            return true;
        }
    }
    return false;
}

bool MJGameLogicManager::Check_Addtional_Laizi_NormalValueCount_Canhupai_New_2(const CountMap& counts, int wilds, int) {
    return passes(formsMeldsAndPair, counts, wilds);
}

bool MJGameLogicManager::Check_Addtional_Laizi_NormalValueCount_CanAllOne_Shou_New_2(const CountMap& counts, int wilds,
                                                                                     int) {
    return passes(formsMelds, counts, wilds);
}

bool MJGameLogicManager::Check_Addtional_Laizi_NormalValueCount_CanAllOne_Shou_New1(const CountMap& counts, int wilds,
                                                                                    int wildKind,
                                                                                    Decompositions& found) {
    const auto hand = KindCounts::from(counts);
    // When the map does not convert, the search is not run and found stays as it was.
    return hand && MeldSearch(found, wildKind).formsMelds(*hand, wilds);
}

bool MJGameLogicManager::Judege_Has_Not_Can_Hupai_MJ(const CountMap& counts, int wilds) {
    const auto hand = KindCounts::from(counts);
    // True means that the hand cannot win, so a map that does not convert gives true here, unlike
    // in the tests above.
    return !hand || MeldSearch::hasDeadKind(*hand, wilds);
}

bool MJGameLogicManager::JudegeCanHupai_QixiaoDui_Type_Lazi_NormaValueCount_Map(const CountMap& counts, int wilds) {
    return passes(patterns::isSevenPairs, counts, wilds);
}

int MJGameLogicManager::Caculate_QixiaoDui_FouValueCount(const CountMap& counts, int wilds) {
    const auto hand = KindCounts::from(counts);
    // Three copies count like four, because they need a wild to make two pairs.
    return hand && patterns::isSevenPairs(*hand, wilds) ? kinds::size(hand->atLeast(3)) : 0;
}

bool MJGameLogicManager::Judege_Can_JingFei_QiXiaodui_Left_LiuDui(const CountMap& counts, int wilds) {
    return passes(patterns::isSixPairs, counts, wilds);
}

bool MJGameLogicManager::JudegeCanHupai_ShiSanyao_Type_Lazi_NormaValueCount_Map(const CountMap& counts, int wilds) {
    return passes(patterns::isThirteenOrphans, counts, wilds);
}

bool MJGameLogicManager::Check_Addtional_Laizi_NormalValueCount_Canhupai_XunWu(const CountMap& counts, int wilds, int) {
    return passes(patterns::formsXunWuMeldsAndPair, counts, wilds);
}

bool MJGameLogicManager::Check_Addtional_Laizi_NormalValueCount_CanAllOne_Shou_XunWu(const CountMap& counts, int wilds,
                                                                                     int) {
    return passes(patterns::formsXunWuMelds, counts, wilds);
}

bool MJGameLogicManager::Check_Addtional_Laizi_NormalValueCount_Canhupaii_XW_ShisanLan(const CountMap& counts,
                                                                                       int wilds, int) {
    return passes(patterns::isThirteenUnrelated, counts, wilds);
}

bool MJGameLogicManager::isWildFlyingHand(const TileIds& hand, const IntSet& wildSet, const IntSet& methods) {
    if (wildSet.empty()) return false;
    // Only the lowest wild kind counts as wild here; tiles of any other wild kind are counted as
    // ordinary ones.
    const auto [counts, held] = countHand(hand, {*wildSet.begin()});
    if (held == 0) return false;
    // One wild stays out as the waiting tile, and the rest must be complete without a pair. With
    // 13 tiles, 2 of them wild, the 11 others and 1 wild have to make four melds, or six pairs if
    // methods holds kSevenPairs. The check for none held keeps this from becoming -1.
    const int wilds = held - 1;
    return (methods.contains(kSevenPairs) && Judege_Can_JingFei_QiXiaodui_Left_LiuDui(counts, wilds)) ||
           (methods.contains(kXunWuMelds) &&
            Check_Addtional_Laizi_NormalValueCount_CanAllOne_Shou_XunWu(counts, wilds)) ||
           Check_Addtional_Laizi_NormalValueCount_CanAllOne_Shou_New_2(counts, wilds);
}
