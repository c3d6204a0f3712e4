/*
 * Checks how touches on the player's own tiles raise, lower, drag and discard them. The fixture
 * deals nine tiles, draws them on a layer and passes the layer's touch events on to the seat. The
 * seat reports back through the listener methods, which the fixture implements to record discards
 * and the raised tile. Positions are then read from the sprites themselves.
 */
#include "tests/mahjong/TableModelTest.h"

using namespace engine;
using namespace table_packets;
using namespace testing;

namespace {

/// The own hand holds the characters one to nine; the tile at position i stands at x = 160 + 80 i.
class OwnHandTouch : public TableModelTest, public MJNetChairSelectPukeChangeEventListner {
protected:
    OwnHandTouch() {
        enterFullTable(0, 4).SetChairSelPukeChangeEventListner(this);
        feed(deal(0, 4, {111, 121, 131, 141, 151, 161, 171, 181, 191}));
        seat(0).RegenerateInHandPukeLayer(layer, false, 0);
        layer->setTouchListener({
            .began =
                [this](const Touch& touch) {
                    seat(0).TouchBegan(touch.location);
                    return true;
                },
            .moved = [this](const Touch& touch) { seat(0).TouchMoved(touch.location); },
            .ended = [this](const Touch& touch) { seat(0).TouchEnded(touch.location); },
            .cancelled = [this](const Touch& touch) { seat(0).TouchCancelled(touch.location); },
        });
    }

    bool OnMJChairSelectPuke_ChupaiEvent(MJNetChairInfo* from, int position) override {
        // The seat reports a position in the hand, which is turned into a tile id at once, while
        // the hand is as it was at the time of the event. Nothing is removed, so a test can
        // discard the same tile twice.
        discarded.push_back(from->GetUniqueValueXByInhandPukeIndex(position));
        return true;
    }
    bool OnMJChairSelectPuke_Chair_Current_Can_Out_MJ_Puke() override { return mayDiscard; }
    // Receives -1 when no tile is raised any more.
    void OnMJChairSelectPuke_Change_Show_Select_Self_Top_Valuex(int tile) override { raised = tile; }

    Vec2 where(int tile) { return placeOf(face(tile, Tile::kStanding)); }

    bool mayDiscard = true;
    int raised = 0;
    TileIds discarded;
};

TEST_F(OwnHandTouch, OutOfTurnTapsOnlyRaiseAndLower) {
    mayDiscard = false;
    tap(Vec2{560, 60});
    EXPECT_EQ(raised, 161);
    // A raised tile stands 55 higher, is drawn last so that it covers its neighbours, and is
    // enlarged.
    EXPECT_THAT(where(161), IsAt(560, 115));
    EXPECT_EQ(all<Sprite>().back(), face(161, Tile::kStanding));
    EXPECT_EQ(face(161, Tile::kStanding)->scale().x, 1.1f);
    tap(Vec2{560, 115});
    EXPECT_EQ(raised, 161);
    tap(Vec2{640, 400});
    EXPECT_EQ(raised, -1);
    EXPECT_THAT(where(161), IsAt(560, 60));
    EXPECT_THAT(discarded, IsEmpty());
}

TEST_F(OwnHandTouch, ASecondTapOnOrBeneathTheRaisedTileDiscardsIt) {
    // The first height is on the raised tile, the second on the gap it left below.
    for (int y : {150, 20}) {
        tap(Vec2{560, 60});
        EXPECT_THAT(discarded, IsEmpty());
        tap(Vec2{560, y});
        EXPECT_THAT(std::exchange(discarded, {}), ElementsAre(161));
        EXPECT_EQ(raised, -1);
    }
    tap(Vec2{560, 60});
    tap(Vec2{640, 60});
    EXPECT_EQ(raised, 171);
    EXPECT_THAT(discarded, IsEmpty());
}

TEST_F(OwnHandTouch, SlidingRaisesEachTileInTurn) {
    for (bool ownTurn : {true, false}) {
        mayDiscard = ownTurn;
        finger().touchBegan({160, 60});
        for (int i = 1; i < 4; ++i) {
            finger().touchMoved({160 + 80 * i, 62});
            EXPECT_EQ(raised, 111 + 10 * i);
        }
        // Lifting the finger after a slide discards nothing even in the player's own turn, and the
        // last tile stays raised.
        finger().touchEnded({400, 62});
        EXPECT_THAT(where(111), IsAt(160, 60));
        EXPECT_THAT(where(141), IsAt(400, 115));
    }
    EXPECT_THAT(discarded, IsEmpty());
}

TEST_F(OwnHandTouch, ADraggedTileFollowsTheFingerAndIsDiscardedFromHighEnough) {
    finger().touchBegan({590, 20});
    finger().touchMoved({630, 70});  // Over the neighbour, but more up than sideways.
    // The finger moved 40 right and 50 up, and the tile moves with it from its raised place: 560 +
    // 40 and 115 + 50.
    EXPECT_THAT(where(161), IsAt(600, 165));
    finger().touchMoved({610, 35});  // More sideways than up, but only on the neighbour's edge.
    EXPECT_EQ(raised, 161);
    // The finger's height decides, not the distance moved: rising 119 to 139 is not enough, while
    // the next drag rises only 80 but ends at 140 and discards.
    finger().touchEnded({630, 139});
    EXPECT_THAT(where(161), IsAt(560, 115));
    EXPECT_THAT(discarded, IsEmpty());

    drag({240, 60}, {250, 140});
    EXPECT_THAT(discarded, ElementsAre(121));
}

TEST_F(OwnHandTouch, ACancelledTouchOrAWinDiscardsNothing) {
    finger().touchBegan({560, 60});
    finger().touchMoved({560, 300});
    finger().touchCancelled();
    EXPECT_THAT(where(161), IsAt(560, 60));

    // Once the seat has won, a drag that would otherwise discard must not even raise the tile.
    seat(0).SetHupaiInfo(1, 0, 0, seat(0).GetInHandPukeValueList());
    drag({560, 60}, {560, 300});
    EXPECT_EQ(raised, -1);
    EXPECT_THAT(discarded, IsEmpty());
}

TEST_F(OwnHandTouch, WhileSpritesLagBehindAClaimTheTouchedTileIsTheOneDiscarded) {
    // The hand shrinks but its sprites are not rebuilt. The sprite at 560 is still the sixth,
    // while tile 161 is now fourth in the hand; using the sprite's place would discard 181.
    seat(0).RemoveInhandValueList({111, 121});
    drag({160, 60}, {160, 300});
    EXPECT_THAT(discarded, IsEmpty());
    drag({560, 60}, {560, 300});
    EXPECT_THAT(discarded, ElementsAre(161));
}

}  // namespace
