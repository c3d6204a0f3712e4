/*
 * Turns a hand into its multiplier in two steps: the tiles are first classified into a list of
 * hand codes, then that list is reduced to one number from 1 to 5. Concealed tiles arrive as
 * counts by kind and wild tiles as a bare number, so the suit and honour tests look at real tiles
 * only. Nothing here checks that the hand has won; winType must come from a successful win test.
 */
#include <algorithm>
#include <bitset>
#include <initializer_list>

#include "mahjong/logic/MJGameLogicManager.h"

namespace {

using Meld = MJInsideOnShouPukeData;

/// The kinds of the concealed and the exposed tiles.
std::vector<int> allKinds(const MJGameLogicManager::CountMap& counts, const MJGameLogicManager::TileIds& exposed) {
    std::vector<int> kinds;
    kinds.reserve(counts.size() + exposed.size());
    // Every key counts as held, even one whose count is zero, so callers must erase emptied
    // entries.
    for (const auto& entry : counts) kinds.push_back(entry.first);
    for (int id : exposed) kinds.push_back(tiles::kindOf(id));
    return kinds;
}

bool allOfType(MJGameLogicManager::Melds melds, int type) {
    return std::ranges::all_of(melds, [&](const Meld& meld) { return meld.type == type; });
}

}  // namespace

int MJGameLogicManager::Caculate_Fangshu(const CountMap& counts, int wilds, int winType, Melds melds) {
    std::vector<int> codes;
    CaculateHupai_Specail_Leixing(counts, wilds, melds, winType, codes);
    return Get_ChaoshanMJ_Beishu_By_Special_Type_Data_Orinial(winType, codes);
}

void MJGameLogicManager::CaculateHupai_Specail_Leixing(const CountMap& counts, int wilds, Melds melds, int winType,
                                                       std::vector<int>& codes) {
    codes.clear();
    if (winType == kThirteenOrphans) return codes.push_back(kOrphansHand);

    const bool sevenPairs = winType == kSevenPairs;
    if (sevenPairs) {
        const int quads = Caculate_QixiaoDui_FouValueCount(counts, wilds);
        // Two quads give the plain code plus 2, so the codes for one to three quads must directly
        // follow the plain one. A higher count falls back to the plain code.
        codes.push_back(kPlainSevenPairs + (quads <= 3 ? quads : 0));
    }

    int mixedOneSuit, oneSuit, honoursOnly;
    CaculateAllPuke_Qingyise_Ziyise_Hunyise(counts, wilds, GetInsidePukeAllValueList(melds), mixedOneSuit, oneSuit,
                                            honoursOnly);
    if (mixedOneSuit) codes.push_back(kMixedOneSuit);
    if (oneSuit) codes.push_back(kOneSuit);
    if (honoursOnly) codes.push_back(kHonoursOnly);

    if (!sevenPairs && Jude_Is_ShibaLuohan_Hupai(counts, wilds, melds)) codes.push_back(kFourKongs);
    if (int terminalHand, noHonours; Caculate_19_hu_Leixing(counts, wilds, melds, terminalHand, noHonours)) {
        codes.push_back(noHonours ? kTerminalsOnly : kTerminalsAndHonours);
    }
    if (!sevenPairs && Jude_Is_PengPeng_Hu(counts, wilds, melds)) codes.push_back(kAllPungs);
}

int MJGameLogicManager::Get_ChaoshanMJ_Beishu_By_Special_Type_Data_Orinial(int, const std::vector<int>& codes) {
    const auto has = [&](std::initializer_list<int> anyOf) {
        return std::ranges::find_first_of(codes, anyOf) != codes.end();
    };
    if (has({kOrphansHand, kFourKongs})) return 5;
    // A hand can carry several codes and the first match decides: pungs of honours alone also have
    // kAllPungs, yet they score 4 here rather than 2.
    if (has({kHonoursOnly, kSevenPairsOneQuad, kSevenPairsTwoQuads, kSevenPairsThreeQuads, kTerminalsAndHonours,
             kTerminalsOnly})) {
        return 4;
    }
    // Pungs of 12, 15, 17 and 41 with a pair of 42 give 3; with a sequence among them the hand
    // gives 2.
    if (has({kMixedOneSuit})) return has({kAllPungs}) ? 3 : has({kPlainSevenPairs}) ? 4 : 2;
    if (has({kOneSuit})) return has({kAllPungs, kPlainSevenPairs}) ? 4 : 3;
    if (has({kPlainSevenPairs})) return 3;
    return has({kAllPungs}) ? 2 : 1;
}

void MJGameLogicManager::CaculateAllPuke_Qingyise_Ziyise_Hunyise(const CountMap& counts, int, const TileIds& exposed,
                                                                 int& mixedOneSuit, int& oneSuit, int& honoursOnly) {
    std::bitset<tiles::kHonours> numberedSuits;
    bool honours = false;
    for (int kind : allKinds(counts, exposed)) {
        // The isNumbered test keeps the index at 3 or below; the honours' suit, 4, lies outside
        // the bitset and would make set throw.
        if (tiles::isNumbered(kind)) numberedSuits.set(tiles::suitOf(kind));
        honours |= tiles::isHonour(kind);
    }
    mixedOneSuit = numberedSuits.count() == 1 && honours;
    oneSuit = numberedSuits.count() == 1 && !honours;
    honoursOnly = numberedSuits.none() && honours;
}

bool MJGameLogicManager::Caculate_19_hu_Leixing(const CountMap& counts, int, Melds melds, int& terminalHand,
                                                int& noHonours) {
    const auto isPungOrKong = [](const Meld& meld) { return meld.type == Meld::kPung || meld.type == Meld::kKong; };
    const std::vector<int> kinds = allKinds(counts, GetInsidePukeAllValueList(melds));
    // The type test is what rejects a kong of the four winds, since its tiles are all orphans.
    terminalHand = std::ranges::all_of(melds, isPungOrKong) && std::ranges::all_of(kinds, tiles::isOrphan);
    noHonours = terminalHand && std::ranges::none_of(kinds, tiles::isHonour);
    return terminalHand;
}

bool MJGameLogicManager::Jude_Is_PengPeng_Hu(const CountMap& counts, int wilds, Melds melds) {
    int shortKinds = 0;
    for (const auto& [kind, count] : counts) {
        if (count > 3) return false;
        const int missing = 3 - count;
        // One kind may stay short, as the pair. Counts of 2 and 2 with one wild tile pass: the
        // wild tile completes the first kind, and only the second is short.
        shortKinds += missing > wilds;
        wilds = std::max(0, wilds - missing);
    }
    return shortKinds <= 1 && allOfType(melds, Meld::kPung);
}

bool MJGameLogicManager::Jude_Is_ShibaLuohan_Hupai(const CountMap&, int, Melds melds) {
    // The size test is needed because allOfType is also true when there are no melds.
    return melds.size() == 4 && allOfType(melds, Meld::kKong);
}
