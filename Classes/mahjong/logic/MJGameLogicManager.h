#pragma once

#include <map>
#include <span>
#include <vector>

#include "mahjong/logic/MJInsideOnShouPukeData.h"
#include "mahjong/logic/MJZuheParaA.h"
#include "mahjong/logic/Tiles.h"

/// One tile that would complete a hand.
struct MJLeftCanHupaiData {
    int kind = 0;
    int multiplier = 0;
    int multiplied = 0;  ///< 1 when the multiplier is greater than 1.

    bool operator==(const MJLeftCanHupaiData&) const = default;
};

/// The hand logic: stateless tests for winning hands, ready hands and multipliers.
///
/// Wild tiles are never in a count map; their number is passed beside it. A hand that holds something that is no
/// tile never wins. A `wildKind` beside a count map changes no answer.
class MJGameLogicManager {
public:
    using CountMap = std::map<int, int>;  ///< Tile kind -> number held.
    using IntSet = std::map<int, int>;    ///< The keys are the members; results map each to 1.
    using TileIds = std::vector<int>;
    using Melds = std::span<const MJInsideOnShouPukeData>;
    using Decompositions = std::vector<MJZuheParaList>;

    /// The winning methods that a room may allow, which are also the win types.
    enum WinType { kNoWin, kMeldsAndPair, kSevenPairs, kThirteenOrphans, kXunWuMelds, kThirteenUnrelated };

    /// What can make a winning hand worth more.
    enum SpecialHand {
        kAllPungs = 1,
        kOrphansHand,
        kPlainSevenPairs,
        kSevenPairsOneQuad,
        kSevenPairsTwoQuads,
        kSevenPairsThreeQuads,
        kMixedOneSuit,
        kOneSuit,
        kHonoursOnly,
        kFourKongs,
        kTerminalsAndHonours,
        kTerminalsOnly,
    };

    /// A hand as the tests take it.
    struct CountedHand {
        CountMap counts;
        int wilds = 0;
    };

    // Tiles

    /// The kind of a tile id.
    static int GetPukeNormalValue(int id) { return tiles::kindOf(id); }
    /// Is this kind an honour?
    static bool Is_Feng_NormalValue(int kind) { return tiles::isHonour(kind); }
    /// The kind `distance` ranks away in the same numbered suit, or -1. Distance 0 gives any kind back.
    static int Get_Nearby_Normal_Value(int kind, int distance);
    /// The lowest kind of a sequence.
    static int FindMinShunziNormalValue(int a, int b, int c);
    /// Writes every entry of `source` into `target`.
    static void CopyIntMap(std::map<int, int>& target, const std::map<int, int>& source);
    /// The tile ids of all melds, meld by meld.
    static TileIds GetInsidePukeAllValueList(Melds melds);
    /// Counts tile ids by kind, the wild ones apart.
    static CountedHand countHand(const TileIds& hand, const IntSet& wildSet);

    // Winning

    /// Runs the tests that `methods` allows (melds and a pair always) and names the first that passes.
    static bool Caculate_Can_Hupai_And_Fanshu(const CountMap& counts, int wilds, int& winType, const IntSet& methods);
    /// Melds and one pair. Its shortcuts miss a few hands that need a wild tile inside a run.
    static bool Check_Addtional_Laizi_NormalValueCount_Canhupai_New_2(const CountMap& counts, int wilds,
                                                                      int wildKind = 0);
    /// Melds only, with no pair.
    static bool Check_Addtional_Laizi_NormalValueCount_CanAllOne_Shou_New_2(const CountMap& counts, int wilds,
                                                                            int wildKind = 0);
    /// Melds only; tries every branch and appends the decompositions to `found`.
    static bool Check_Addtional_Laizi_NormalValueCount_CanAllOne_Shou_New1(const CountMap& counts, int wilds,
                                                                           int wildKind, Decompositions& found);
    /// Is there a kind that can join no meld?
    static bool Judege_Has_Not_Can_Hupai_MJ(const CountMap& counts, int wilds);
    /// Seven pairs; four of a kind are two pairs.
    static bool JudegeCanHupai_QixiaoDui_Type_Lazi_NormaValueCount_Map(const CountMap& counts, int wilds);
    /// The number of kinds held three or four times in a hand of seven pairs; 0 for any other hand.
    static int Caculate_QixiaoDui_FouValueCount(const CountMap& counts, int wilds);
    /// Six pairs of exactly twelve tiles.
    static bool Judege_Can_JingFei_QiXiaodui_Left_LiuDui(const CountMap& counts, int wilds);
    /// Thirteen orphans.
    static bool JudegeCanHupai_ShiSanyao_Type_Lazi_NormaValueCount_Map(const CountMap& counts, int wilds);
    /// Melds and one pair, where three different winds or dragons also make a meld.
    static bool Check_Addtional_Laizi_NormalValueCount_Canhupai_XunWu(const CountMap& counts, int wilds,
                                                                      int wildKind = 0);
    /// Such melds only, with no pair.
    static bool Check_Addtional_Laizi_NormalValueCount_CanAllOne_Shou_XunWu(const CountMap& counts, int wilds,
                                                                            int wildKind = 0);
    /// Thirteen unrelated tiles: no pair, and no two tiles that could share a sequence.
    static bool Check_Addtional_Laizi_NormalValueCount_Canhupaii_XW_ShisanLan(const CountMap& counts, int wilds,
                                                                              int wildKind = 0);
    /// The wild-flying win: a wild tile of `hand` waits alone, so that any drawn tile pairs it.
    static bool isWildFlyingHand(const TileIds& hand, const IntSet& wildSet, const IntSet& methods);

    // Ready hands

    /// Is this a hand size that can win (despite the name)?
    static bool JudeInhandPukeCountCannotHupai(int tileCount);
    /// The ids of the tiles whose discard leaves a ready hand; never a wild tile.
    static IntSet FindCanTingPaiValuexMap_A(const TileIds& hand, const IntSet& wildSet, const IntSet& methods);
    /// The kinds whose discard leaves a ready hand.
    static IntSet Caculate_Out_CanTingPai_NormalValue_map_A(const CountMap& counts, int wilds, const IntSet& methods);
    /// The tiles that complete a hand of 3k + 1, from the suits that it holds. `setAsideKind` plays no part.
    static std::vector<MJLeftCanHupaiData> Caculate_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(
        int setAsideKind, const TileIds& hand, const IntSet& wildSet, Melds melds, const IntSet& methods);

    // Multipliers

    /// The multiplier of a winning hand, 1 to 5.
    static int Caculate_Fangshu(const CountMap& counts, int wilds, int winType, Melds melds);
    /// Fills `codes` with the SpecialHand values of a winning hand.
    static void CaculateHupai_Specail_Leixing(const CountMap& counts, int wilds, Melds melds, int winType,
                                              std::vector<int>& codes);
    /// The Chaoshan multiplier table over SpecialHand values.
    static int Get_ChaoshanMJ_Beishu_By_Special_Type_Data_Orinial(int winType, const std::vector<int>& codes);
    /// Sets the flags for one suit with honours, one suit alone and honours alone.
    static void CaculateAllPuke_Qingyise_Ziyise_Hunyise(const CountMap& counts, int wilds, const TileIds& exposed,
                                                        int& mixedOneSuit, int& oneSuit, int& honoursOnly);
    /// Only terminals and honours?
    static bool Caculate_19_hu_Leixing(const CountMap& counts, int wilds, Melds melds, int& terminalHand,
                                       int& noHonours);
    /// All pungs? A kong does not count as one.
    static bool Jude_Is_PengPeng_Hu(const CountMap& counts, int wilds, Melds melds);
    /// Four exposed kongs?
    static bool Jude_Is_ShibaLuohan_Hupai(const CountMap& counts, int wilds, Melds melds);

    // Not used by the game. A `lastTile` of the wild kind counts as its natural self.

    /// Melds and one pair; tries every pair and appends the decompositions to `found`.
    static bool Check_Addtional_Laizi_NormalValueCount_Canhupai_New1(const CountMap& counts, int wilds, int wildKind,
                                                                     Decompositions& found);
    /// The kinds whose discard leaves a hand without wild tiles ready for a normal win, seven pairs or orphans.
    static IntSet Caculate_Out_CanTingPai_NormalValue_map(const CountMap& counts);
    /// Melds and one pair, from tile ids.
    static bool JudegeCanHupai_Normal_Type_Lazi(const TileIds& hand, int wildKind, bool fourWildsWin);
    static bool JudegeCanHupai_Normal_Type_Lazi(const TileIds& hand, int wildKind, bool fourWildsWin, int lastTile);
    /// Seven pairs, from tile ids. `quads` gets the number of kinds held three or four times.
    static bool JudegeCanHupai_QixiaoDui_Type_Lazi(const TileIds& hand, int wildKind, int& quads);
    /// Thirteen orphans, from tile ids.
    static bool JudegeCanHupai_ShiSanyao_Type_Lazi(const TileIds& hand, int wildKind);
    /// XunWu melds and one pair, from tile ids.
    static bool JudegeCanHupai_XunWu_Wanfa_Type_Lazi(const TileIds& hand, int wildKind, bool fourWildsWin,
                                                     int lastTile);
    /// Thirteen unrelated tiles, from tile ids.
    static bool JudegeCanHupai_XW_ShisanLan_Type_Lazi(const TileIds& hand, int wildKind, int lastTile);
};
