/*
 * Checks what one chair of the table model answers about its slot, tile places, hand order,
 * possible claims and waiting tiles. A case enters a table, deals by packet and then queries the
 * chair, sometimes after setting melds or discards on it directly. Every step works on the
 * registry's one table, so the order matters: enter first, deal next, lay the hand out before
 * asking for markers. Tile ids are kind times ten plus copy, so 152 is the second copy of kind 15.
 */
#include "tests/mahjong/TableModelTest.h"

using namespace engine;
using namespace table_packets;
using namespace testing;

namespace {

using Group = MJInsideOnShouPukeData;

class Seat : public TableModelTest {
protected:
    // Enters the four-chair table again and deals to chair 0, so one case can deal several hands
    // in a row. Chair 0 is also the own chair, which makes the hand visible.
    MJNetChairInfo& holding(const TileIds& hand, int ruleSet = rule_set::kChaoshan, int wildKind = 0) {
        enterFullTable(0, 4, ruleSet);
        feed(deal(0, 4, hand, wildKind));
        return seat(0);
    }

    // Returns the runs in the order they are offered. It also checks that the yes/no answer agrees
    // with the list and that every choice names the asked tile.
    std::vector<TileIds> chows(int tile) {
        std::vector<MJEatPukeData> choices;
        const bool any = seat(0).CheckInHandValueCanEat(tile, choices);
        EXPECT_EQ(any, !choices.empty());
        std::vector<TileIds> runs;
        for (const MJEatPukeData& choice : choices) {
            EXPECT_EQ(choice.m_EatValue, tile);
            runs.push_back(choice.m_ValueList);
        }
        return runs;
    }
};

TEST_F(Seat, SlotsGoRoundFromTheOwnChair) {
    // Slots are listed by chair, and their number is the number of chairs. The own chair gets slot
    // 1 and the rest follow round: with own chair 2 of four, chair 3 gets 2, chair 0 gets 3 and
    // chair 1 gets 4. Three players leave out slot 3, two use only 1 and 3, and a one-chair table
    // gives 0.
    const struct {
        int ownChair;
        std::vector<int> slots;
    } cases[] = {{2, {3, 4, 1, 2}}, {0, {1, 2, 4}}, {2, {2, 4, 1}}, {1, {3, 1}}, {0, {0}}};
    for (const auto& c : cases) {
        enterFullTable(c.ownChair, c.slots.size());
        for (int chair = 0; chair < std::ssize(c.slots); ++chair) EXPECT_EQ(seat(chair).GetRealIndex(), c.slots[chair]);
    }
}

TEST_F(Seat, TilesLieWhereTheFormulasPutThem) {
    holding({111, 112, 113, 121, 122, 123, 131, 132, 133, 141, 142, 143, 151, 152});
    MJNetChairInfo &bottom = seat(0), &right = seat(1), &top = seat(2), &left = seat(3);
    // Own tiles step by 80, but index 13 stands 20 further on, at 1220 instead of 1200, which sets
    // the fourteenth tile apart.
    EXPECT_THAT(bottom.GetTablePukeIndexStartPostion(13, false), IsAt(1220, 60));
    EXPECT_THAT(bottom.GetNewAddSystemDipaiDisplayPos_Start1(), IsAt(1220, 100));
    EXPECT_THAT(right.GetTablePukeIndexStartPostion(0, false), IsAt(1192, 250));
    EXPECT_THAT(right.GetTablePukeIndexStartPostion(12, false), IsAt(1077, 538));
    EXPECT_THAT(right.GetNewAddSystemDipaiDisplayPos(), IsAt(1069, 558)) << "a hidden hand goes by its count";
    EXPECT_THAT(top.GetTablePukeIndexStartPostion(2, false), IsAt(814, 630));
    EXPECT_THAT(left.GetTablePukeIndexStartPostion(1, false), IsAt(211, 566));

    EXPECT_THAT(bottom.GetOutsidePuke_Value_Position(10), IsAt(440, 220));
    EXPECT_THAT(right.GetOutsidePuke_Value_Position(23), IsAt(959, 308));
    EXPECT_EQ(right.GetOutsidePuke_Need_Zorder(23), 39);
    // Adding a discard returns the place it will take, here that of the first one in the pile.
    EXPECT_THAT(top.AddPukeValue_To_Dachu_Outside_Value_List(211), IsAt(840, 530));
    EXPECT_THAT(left.GetOutsidePuke_Value_Position(12), IsAt(341, 448));

    EXPECT_THAT(right.GetInSide_Puke_Position(0, 3), IsAt(1180, 251));
    EXPECT_THAT(right.GetInSide_Puke_Position(1, 8), IsAt(1077, 327));
    EXPECT_THAT(top.GetInSide_Puke_Position(1, 3), IsAt(702, 630));
    EXPECT_THAT(left.GetInSide_Puke_Position(1, 4), IsAt(173, 524));
    EXPECT_THAT(left.Get_Need_Buhua_Value_Position(2), IsAt(264, 558));
    EXPECT_THAT(right.GetZhuangjia_Flag_Show_Pt(), IsAt(1180, 590));
    EXPECT_THAT(top.getUserInfoLayerPos(), IsAt(980, 460));

    // A meld takes room at the left, so the first tile of the hand moves right to 339.
    bottom.AddNewInsidePukeData(Group::kPung, 0, {411, 412, 413}, 1);
    EXPECT_THAT(bottom.GetTablePukeIndexStartPostion(0, false), IsAt(339, 60));
}

TEST_F(Seat, LateOwnDiscardsStayOverTheTableWithTheEarlierInFront) {
    // Two players discard far past thirty tiles each.
    enterFullTable(0, 2);
    feed(deal(0, 2, {111, 112, 113}));
    TileIds discards;
    for (int suit = 1; suit <= 3; ++suit) {
        for (int rank = 1; rank <= 9; ++rank) {
            for (int copy = 1; copy <= 2; ++copy) discards.push_back(100 * suit + 10 * rank + copy);
        }
    }
    // Three suits, nine ranks and two copies make 54 discards, set on the seat directly instead of
    // through packets.
    seat(0).SetReadedChairID_Outside_ValueList(discards);
    Node* tableLayout = layer->addChild(make<Node>(), 1);  // Where the table scene puts its layout.
    seat(0).ReCreateAllOutsidePuke(layer);

    // Children are kept in drawing order, so a higher index is drawn later and lies on top. The
    // search goes by exact position and gives the child count when nothing lies there.
    const auto drawingOrder = [&](Vec2 place) {
        const auto& children = layer->children();
        return std::ranges::find_if(children, [&](const RefPtr<Node>& child) { return child->position() == place; }) -
               children.begin();
    };
    const auto layoutAt =
        std::ranges::find(layer->children(), tableLayout, &RefPtr<Node>::get) - layer->children().begin();
    for (int number = 0; number < std::ssize(discards); ++number) {
        const auto at = drawingOrder(seat(0).GetOutsidePuke_Value_Position(number));
        // A missing discard would get the highest index of all and so pass the check against the
        // layout, hence the hard stop first.
        ASSERT_LT(at, std::ssize(layer->children())) << number;
        EXPECT_GT(at, layoutAt) << "discard " << number << " lies under the table";
        if (number > 0) {
            EXPECT_LT(at, drawingOrder(seat(0).GetOutsidePuke_Value_Position(number - 1))) << number;
        }
    }
}

TEST_F(Seat, WildTilesLeadTheHand) {
    const TileIds dealt{452, 111, 453, 211, 113};
    // The wild kind is the tile id without its copy digit: kind 21 moves 211 to the front, while
    // the rest stays in ascending order.
    EXPECT_THAT(holding(dealt, rule_set::kChaoshan).GetInHandPukeValueList(), ElementsAre(111, 113, 211, 452, 453));
    EXPECT_THAT(holding(dealt, rule_set::kChaoshanWild, 21).GetInHandPukeValueList(),
                ElementsAre(211, 111, 113, 452, 453));
    // In the red-dragon rule set only they lead, whatever the server names as wild.
    EXPECT_THAT(holding(dealt, rule_set::kRedDragonWild, 21).GetInHandPukeValueList(),
                ElementsAre(452, 453, 111, 113, 211));
}

TEST_F(Seat, ChowChoices) {
    holding({131, 141, 142, 161, 171, 181, 211, 421, 431, 441, 461, 471});
    // Of the two copies 141 and 142 only the later one is offered, so each run appears once.
    EXPECT_THAT(chows(151), ElementsAre(TileIds{151, 161, 171}, TileIds{142, 151, 161}, TileIds{131, 142, 151}));
    EXPECT_THAT(chows(191), ElementsAre(TileIds{171, 181, 191}));
    EXPECT_THAT(chows(251), IsEmpty());
    EXPECT_THAT(chows(411), IsEmpty());
    // Only the rule set changes here; the hand stays. Now any three different kinds from 41 to 44
    // form a run, so 411 goes with each pair out of 42, 43 and 44. Kinds 45 to 47 still need all
    // three, and 462 fails because the hand has no 45.
    feed(options(rule_set::kJiangxi));
    EXPECT_THAT(chows(411), ElementsAre(TileIds{411, 421, 431}, TileIds{411, 421, 441}, TileIds{411, 431, 441}));
    EXPECT_THAT(chows(462), IsEmpty());
    EXPECT_THAT(chows(451), ElementsAre(TileIds{451, 461, 471}));
}

TEST_F(Seat, APungGrowsIntoAKongAndKeepsItsSource) {
    MJNetChairInfo& own = holding({452, 111, 112, 113, 211}, rule_set::kNanning);
    own.AddInsidePukeData(2, Group::kPung, 0, {451, 453, 454}, 3);
    int meldIndex = -1;
    // Three tiles in the hand plus the claimed one make the kong, so no meld is involved and the
    // index comes back as 0.
    EXPECT_THAT(own.FindNeedGangAllValueList(114, meldIndex), ElementsAre(111, 112, 113, 114));
    EXPECT_EQ(meldIndex, 0);
    const TileIds kong = own.FindNeedGangAllValueList(452, meldIndex);
    // The pung already holds the other three, so only 452 is reported as added. The hand is then
    // cleared with the whole kong list, of which it held just that one tile.
    EXPECT_THAT(own.AddInsidePukeData(meldIndex, Group::kKong, 2, kong, 0), ElementsAre(452));
    own.RemoveInhandValueList(kong);

    EXPECT_THAT(own.Get_Inhand_Per_Chair_All_Shou_Valuex_List().groups,
                ElementsAre(FieldsAre(TileIds{451, 452, 453, 454}, 0), FieldsAre(TileIds{111, 112, 113, 211}, -1)));
    EXPECT_THAT(own.Get_Can_DaLiangZhang_NormalValueList(), ElementsAre(11));
    EXPECT_THAT(own.Find_ValueX_Map_By_Normavalue_count(11, 2), ElementsAre(Pair(111, 1), Pair(112, 1)));
}

TEST_F(Seat, ReadyMarkersAndWaitingTiles) {
    MJNetChairInfo& own = holding({111, 121, 131, 211, 221, 231, 311, 321, 331, 151, 152, 161, 171, 411});
    own.RegenerateInHandPukeLayer(layer, false, 0);
    EXPECT_THAT(own.Caculate_InHandPuke_Can_Out_Tingpai_PointList(),
                ElementsAre(IsAt(400, 150), IsAt(480, 150), IsAt(1220, 150)));
    // Without 151 the hand has four complete runs and a single 411, so kind 41 is the only one
    // that completes it.
    EXPECT_THAT(own.Caculate_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(151), ElementsAre(FieldsAre(41, 1, 0)));
}

TEST_F(Seat, ReadyMarkersStandOverTheTilesAsTheyWereLaidOut) {
    MJNetChairInfo& own = holding({111, 121, 131, 211, 221, 231, 311, 321, 331, 151, 411});
    feed(melds(0, {{1, Group::kPung, 0, 1, 3, {341, 342, 343}}}));
    own.RegenerateInHandPukeLayer(layer, false, 0);
    // The turn comes round and asks for a discard before anything lays the hand out again.
    own.SetHasNeedDachuMJPuke(true);
    // With one meld the hand starts at 339: 151 has index 3 and stands at 339 + 240 = 579, 411 has
    // index 10 and stands at 339 + 800 = 1139. The markers must use these places even though the
    // discard request came later.
    EXPECT_THAT(own.Caculate_InHandPuke_Can_Out_Tingpai_PointList(), ElementsAre(IsAt(579, 150), IsAt(1139, 150)));
    EXPECT_NEAR(placeOf(face(411, Tile::kStanding)).x, 1139, 0.5);
}

TEST_F(Seat, LongWaitingListsLoseTheKindsThatCannotCome) {
    MJNetChairInfo& own = holding({111, 121});
    feed(discards(1, {112, 122}));
    feed(melds(2, {{1, Group::kPung, 0, 1, 3, {112, 113, 114}}}));
    seat(3).Add_Need_Buhua_Inside_Data(1, 11, {123});
    // All four copies of kind 11 are in view: 111 in the own hand, the others on the table, with
    // 112 showing both as a discard and in the pung. For kind 12 only 121 and 122 count, so two
    // are left; seat 3's 123 is not subtracted.
    EXPECT_EQ(own.GetNormaValue_Self_Look_Left_Count(11), 0);
    EXPECT_EQ(own.GetNormaValue_Self_Look_Left_Count(12), 2);

    std::vector<MJLeftCanHupaiData> waiting;
    // Eight kinds exceed the limit of six: kind 11 drops out because none is left, then 18 is cut
    // off. A list of six comes back unchanged, even with kind 11 in it.
    for (int kind = 11; kind <= 18; ++kind) waiting.push_back({kind, 1, 0});
    EXPECT_THAT(own.FindTop_6_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(waiting),
                ElementsAreArray(waiting.begin() + 1, waiting.begin() + 7));
    waiting.resize(6);
    EXPECT_EQ(own.FindTop_6_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(waiting), waiting);
}

TEST_F(Seat, WildFlyingWinIgnoresTheDrawnTile) {
    const TileIds hand{111, 121, 131, 211, 221, 231, 311, 321, 331, 411, 412, 413, 151, 271};
    // Without the drawn 271 the hand is four complete sets and the wild 151, which pairs with
    // whatever comes. With no wild kind, 151 and 271 remain two unrelated singles.
    EXPECT_TRUE(holding(hand, rule_set::kJiangxi, 15).CheckInhandHupai_Is_JingFei(271));
    EXPECT_FALSE(holding(hand, rule_set::kJiangxi, 0).CheckInhandHupai_Is_JingFei(271));
}

}  // namespace
