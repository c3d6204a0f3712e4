// What the tiles look like, alone and on a table.

#include "tests/mahjong/TableModelTest.h"

using namespace engine;
using namespace table_packets;
using namespace testing;

namespace {

using Group = MJInsideOnShouPukeData;
constexpr int kChow = 1;

class TableScreens : public TableModelTest {
protected:
    TableScreens() { layer->addChildAt(make<Sprite>("youxichang/table.png"), {640, 360}, 1); }

    /// Tiles in no order, none of them twice.
    TileIds takeTiles(int count) {
        TileIds taken;
        // 13 and 34 have no common factor, so 34 steps in a row reach every kind once, in mixed
        // order. Then the copy goes up: the 35th tile is the first kind again as copy 2. Ids
        // repeat only after 136 tiles.
        for (int i = 0; i < count; ++i, ++taken_)
            taken.push_back(tiles::idOf(tiles::kKinds[taken_ * 13 % 34], 1 + taken_ / 34 % 4));
        return taken;
    }

    void playHalfAHand(int players, int discardsEach) {
        enterFullTable(0, players).InitCreateAllChairLayer(layer);
        // Eleven tiles and the pung make fourteen, so the own seat is due to discard. The others
        // hold seven hidden tiles and two melds, which is thirteen with the kong counted as three.
        feed(deal(0, players, {451, 121, 131, 141, 251, 252, 311, 371, 381, 471, 461}, 45));
        feed(melds(0, {{1, Group::kPung, 0, 1, 3, {411, 412, 413}}}));
        seat(0).SetHasNeedDachuMJPuke(true);
        for (int chair = 1; chair < players; ++chair) {
            feed(melds(chair, {{1, Group::kKong, chair % 2, 0, 4, {191, 192, 193, 194}},
                               {2, kChow, 0, 0, 3, {231, 241, 253}}}));
            seat(chair).SetInHandPukeCount(7);
        }
        // Drawing waits for its own loop, so every seat's hand and melds are set before the first
        // tile is laid out.
        for (int chair = 0; chair < players; ++chair) {
            feed(discards(chair, takeTiles(discardsEach)));
            seat(chair).RecreateAllPukeLayers(layer);
        }
    }

    // Runs on through the whole case, so tiles from later calls do not repeat those from earlier
    // ones.
    int taken_ = 0;
};

TEST_F(TableScreens, EveryFaceAndBackHasAPicture) {
    const auto put = [&](int value, int view, Vec2 place) {
        auto tile = Tile::NewInstance(value, layer, view, 2);
        tile->SetPosition(place);
        tile->SetIsLaziShow(value == 451 && view == Tile::kStanding);
        tile->leaveOnScreen();
    };
    for (int i = 0; i < std::ssize(tiles::kKinds); ++i) {
        const int tile = tiles::idOf(tiles::kKinds[i]);
        put(tile, Tile::kStanding, {60 + 86 * (i % 14), 660 - 115 * (i / 14)});
        for (int view : {Tile::kLying, Tile::kFromRight, Tile::kFromLeft}) {
            // The three views must be consecutive numbers from kLying on, since the view picks the
            // row: each lies 115 lower, and its second line of tiles another 58.
            put(tile, view, {50 + 65 * (i % 18), 330 - 115 * (view - Tile::kLying) - 58 * (i / 18)});
        }
    }
    int x = 510;
    // These values stand for backs, not faces. The place moves on before it is used, so the first
    // back stands at 596.
    for (int back : {-1, 2, 3, 4, 5, 8, 12, 14}) put(back, Tile::kStanding, {x += 86, 430});
    screenshot("tiles");
}

TEST_F(TableScreens, FourPlayers) {
    playHalfAHand(4, 14);
    // With one meld the hand starts at 339 in steps of 80, so this touch meets the tile with index
    // 3, whose middle is at 579.
    seat(0).TouchBegan({580, 60});
    table().Change_Show_Out_Puke_Same_NormalValue_Puke(141);
    screenshot("model_table_4");
}

TEST_F(TableScreens, ThreePlayers) {
    playHalfAHand(3, 23);
    for (int chair = 0; chair < 3; ++chair) {
        seat(chair).Add_Need_Buhua_Inside_Data(1, 11, {462, 463, 464});
        seat(chair).ReCreateAll_Buhua_Puke(layer);
    }
    screenshot("model_table_3");
}

TEST_F(TableScreens, TwoPlayersLateDiscardsStayAboveTheTableAndBehindTheEarlierOnes) {
    playHalfAHand(2, 42);
    screenshot("model_table_2");

    const auto drawn = all();
    // Looks a node up by its exact place in drawing order; a later turn means it is drawn on top.
    const auto turnOf = [&](Vec2 place) {
        return std::ranges::find_if(drawn, [&](Node* node) { return node->position() == place; }) - drawn.begin();
    };
    const auto tableTurn = std::ranges::find(drawn, shownPicture("youxichang/table.png")) - drawn.begin();
    for (int i = 1; i < 42; ++i) {
        const auto turn = turnOf(seat(0).GetOutsidePuke_Value_Position(i));
        EXPECT_GT(turn, tableTurn) << i;
        EXPECT_LT(turn, turnOf(seat(0).GetOutsidePuke_Value_Position(i - 1))) << i;
    }
}

TEST_F(TableScreens, TwoPlayersDiscardsNeverMeetEvenWhenTheWallRunsOut) {
    playHalfAHand(2, 55);
    screenshot("model_table_2_late");
    for (int i = 0; i < 55; ++i) {
        // Even with 55 discards each, the own pile stays at or below 300 and the other at or above
        // 410, which keeps them apart. Instead of climbing further, the pile returns to a lower
        // row: number 39 lies at 300, number 46 at 220.
        EXPECT_LE(seat(0).GetOutsidePuke_Value_Position(i).y, 300) << i;
        EXPECT_GE(seat(1).GetOutsidePuke_Value_Position(i).y, 410) << i;
    }
    EXPECT_THAT(seat(0).GetOutsidePuke_Value_Position(39), IsAt(800, 300));
    EXPECT_THAT(seat(0).GetOutsidePuke_Value_Position(46), IsAt(880, 220));
}

TEST_F(TableScreens, FullHandsHiddenAndRevealed) {
    enterFullTable(0, 4).InitCreateAllChairLayer(layer);
    feed(deal(0, 4, takeTiles(14)));
    for (int chair = 0; chair < 4; ++chair) seat(chair).RecreateAllPukeLayers(layer);
    screenshot("model_table_dealt");
    // The own hand is open and each of the other three hides thirteen tiles, so every side's back
    // picture appears thirteen times.
    EXPECT_THAT(sprites("youxichang/pai/ui_you.png"), SizeIs(13));
    EXPECT_THAT(sprites("youxichang/pai/ui_bei.png"), SizeIs(13));
    EXPECT_THAT(sprites("youxichang/pai/ui_zuo.png"), SizeIs(13));

    for (int chair = 0; chair < 4; ++chair) {
        // The hidden hands had only a count. Revealing needs real tiles, so each seat gets eleven
        // and a kong before the replay drawing runs.
        seat(chair).ResetInHandPukeValueList(takeTiles(11));
        seat(chair).AddNewInsidePukeData(Group::kKong, 1, {191, 192, 193, 194}, -1);
        seat(chair).RecreateAllPukeLayers_Huifang(layer);
    }
    screenshot("model_table_revealed");
    EXPECT_THAT(sprites("youxichang/pai/ui_you.png"), IsEmpty());
    EXPECT_THAT(sprites("youxichang/pai/ui_beimian_dachu.png"), SizeIs(2));
    EXPECT_TRUE(face(191, Tile::kFromRight) && face(191, Tile::kFromLeft)) << "side melds lie sideways";
    // Revealed hands lie in the view of their side, like the melds, so the same tile has a
    // different picture on the right and on the left.
    EXPECT_TRUE(face(seat(1).GetUniqueValueXByInhandPukeIndex(0), Tile::kFromRight));
    EXPECT_TRUE(face(seat(3).GetUniqueValueXByInhandPukeIndex(0), Tile::kFromLeft));
}

}  // namespace
