// The moves of an ordinary turn: the draw, the discard, and the turn passing on.

#include <set>

#include "app/VisibleRect.h"
#include "table/AnimationSteps.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"

using namespace engine;

namespace {

using Self = SMaJiangGameLayer;
using steps::Tile;

/// Lets the discard before a draw or a change of turn be seen first.
constexpr double kTurnPause = 0.6;
constexpr double kDiscardCardSeconds = 0.8;
// Horizontal distance between neighbours when several tiles are thrown, used for the starting
// points of the flights and for the cards.
constexpr int kSeveralDiscardsStep = 120;

/// Adds the tile to the seat's discards, and returns its flight there from just above `from`.
ActionPtr throwTile(Node& scene, MJNetChairInfo& seat, int tile, Vec2 from) {
    auto flying = steps::addHiddenTile(scene, tile, Tile::kLying, from + Vec2{0, 40}, table_z::kTile);
    flying->setScale(0.9f);
    // The tile joins the seat's discards here, while the animation is being built, and not when it
    // lands. The call also returns the place to fly to, so it must run exactly once for a tile.
    return steps::flyTo(std::move(flying), seat.AddPukeValue_To_Dachu_Outside_Value_List(tile));
}

}  // namespace

// ---- Draws. The model has already put the tiles into the hand.

void SMaJiangGameLayer::On_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self(
    const CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self& record) {
    On_System_Fapai(record.chair, true, record.tile);
}

void SMaJiangGameLayer::On_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other(
    const CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other& record) {
    // The 0 is never shown: with own false, On_System_Fapai takes the tile back of that seat
    // instead.
    On_System_Fapai(record.chair, false, 0);
}

void SMaJiangGameLayer::On_System_Fapai(int chair, bool own, int tile) {
    MJNetChairInfo* seat = seatAt(chair);
    if (!seat) return;
    seat->SetHasNeedDachuMJPuke(true);

    // A screen slot is also the number of that seat's tile back.
    auto drawn = steps::addHiddenTile(*this, own ? tile : seat->GetRealIndex(), Tile::kStanding,
                                      seat->GetNewAddSystemDipaiDisplayPos_Start1(), table_z::kTile);
    runAction(act::sequence({
        act::delay(kTurnPause),
        steps::flyTo(std::move(drawn), seat->GetNewAddSystemDipaiDisplayPos()),
        steps::clickSound(),
        step(&Self::AdjuestInHandMjPuke, chair),
        step(own ? &Self::FD_System_Fapai_End : &Self::FD_Fapai_ToOther_End),
    }));
    if (own) beginOwnDraw();
}

void SMaJiangGameLayer::On_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_Self(
    const CMD_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_To_Self& record) {
    MJNetChairInfo* seat = seatAt(record.chair);
    if (!seat) return;
    seat->SetHasNeedDachuMJPuke(true);
    // No tile flies in here. The model already holds the new tiles, and laying out the hand after
    // the pause makes them appear.
    runAction(act::sequence({
        act::delay(kTurnPause),
        steps::clickSound(),
        step(&Self::AdjuestInHandMjPuke, record.chair),
        step(&Self::FD_System_Fapai_End),
    }));
    beginOwnDraw();
}

// Called as soon as the animation is queued, not as a step of it, so the menu is already closed
// during the pause and the flight. FD_System_Fapai_End is the last step of both own draws and
// clears the flag again.
void SMaJiangGameLayer::beginOwnDraw() {
    bSelfDrawAnimating = true;
    ShowCurrentOpMenu(MenuMode::None);
}

void SMaJiangGameLayer::FD_System_Fapai_End() {
    bSelfDrawAnimating = false;
    RefreshDDZGameMenuShow(true);
}

// ---- Discards

void SMaJiangGameLayer::On_Common_ChuPai_Dapai_Action_Msg(const CMD_MJ_Common_ChuPai_Dapai_Action_Msg& record) {
    // nDachuPuke holds the player's own discard that is already on its way. If it is 17, an own
    // record with tile 17 is not animated a second time, while one with 18 is. The comparison must
    // come before allowDiscard, which sets it to 0.
    const bool alreadyPlayed = record.chair == pNetTable->GetUserSelfChairIndex() && record.tile == nDachuPuke;
    if (!alreadyPlayed) RealyPlayChupaiDapai_Animate(record.chair, record.tile);
    allowDiscard();
}

void SMaJiangGameLayer::allowDiscard() {
    bCanDachu = true;
    nDachuPuke = 0;
}

bool SMaJiangGameLayer::RealyPlayChupaiDapai_Animate(int chair, int tile) {
    MJNetChairInfo* seat = seatAt(chair);
    if (!seat) return false;
    auto held = seat->FindRemovePukeAndValueInfo(tile);
    seat->SetHasNeedDachuMJPuke(false);

    // The position is read now because held is moved into the first step below. If the hand has no
    // entry for the tile, the flight starts from the place of a drawn tile.
    const Vec2 from = held ? held->GetPosition() : seat->GetNewAddSystemDipaiDisplayPos();
    Node* card = steps::addTileCard(*this, tile, seat->GetChpaiDaTipShowPosition());
    // The discards are laid out before FD_Dapai_Chupai_End runs, since that step puts the pointer
    // at the position of the last one.
    runAction(act::sequence({
        steps::Delete_PukeInfo(std::move(held)),
        throwTile(*this, *seat, tile, from),
        steps::show(card),
        steps::nameDiscard(*seat, tile),
        steps::discardSound(),
        step(&Self::AdjuestChairOutsidePuke, chair),
        step(&Self::FD_Dapai_Chupai_End, chair),
        act::delay(kDiscardCardSeconds),
        step(&Self::FD_Client_Current_Chair_Change_Msg_End),
        steps::remove(card),
    }));
    return true;
}

void SMaJiangGameLayer::FD_Dapai_Chupai_End(MJNetChairInfo& seat) {
    seat.ReOrderInhand_ValueList_On_Chupai_End();
    AdjuestInHandMjPuke(seat);
    seat.FD_Dapai_Chupai_End();
    pDachuPointer->setPosition(seat.GetLast_Out_Side_Chupai_dapai_Puke_Position());
    // A quick claim may have taken the only tile away already.
    pDachuPointer->setVisible(!seat.discards().empty());
}

void SMaJiangGameLayer::On_Mul_DuoZhang_ChuPai_Dapai_Action_Msg(
    const CMD_MJ_Mul_DuoZhang_ChuPai_Dapai_Action_Msg& record) {
    // The count comes with the record, so it is checked against the array before it serves as an
    // offset into it.
    if (record.tileCount < 1 || record.tileCount > std::ssize(record.tiles)) return;
    const std::set<int> sorted(record.tiles, record.tiles + record.tileCount);
    // The set sorts the ids and drops repeats, and upper_bound(0) skips those of 0 and below: 0,
    // 5, 3, 5 becomes 3, 5.
    const std::vector<int> tiles(sorted.upper_bound(0), sorted.end());
    MJNetChairInfo* seat = seatAt(record.chair);
    // A record that names no real tile has none to fly or to name aloud.
    if (seat && !tiles.empty()) On_Client_Mul_Duozhang_Dapai_Chupai(*seat, tiles);
    allowDiscard();
}

void SMaJiangGameLayer::On_Client_Mul_Duozhang_Dapai_Chupai(MJNetChairInfo& seat, TileIds tiles) {
    Actions takeFromHand;
    for (const int tile : tiles) {
        // A tile without an entry in the hand has nothing to take away, but it still flies and
        // gets its card below.
        if (auto held = seat.FindRemovePukeAndValueInfo(tile)) {
            takeFromHand.push_back(steps::Delete_PukeInfo(std::move(held)));
        }
    }
    seat.SetHasNeedDachuMJPuke(false);

    const Vec2 cardPlace = seat.GetChpaiDaTipShowPosition();
    // Shifts the row of cards so that it keeps clear of the nearer screen edge. With three tiles
    // found in the hand, 3 / 2 = 1: a seat on the right has its cards at -120, 0 and 120 from its
    // card place, a seat on the left (1 - 1 = 0) at 0, 120 and 240.
    const int cardsToTheLeft = std::ssize(takeFromHand) / 2 - (cardPlace.x > VisibleRect::center().x ? 0 : 1);
    const Vec2 next{kSeveralDiscardsStep, 0};
    Actions flights, showCards, removeCards;
    for (int i = 0; i < std::ssize(tiles); ++i) {
        flights.push_back(throwTile(*this, seat, tiles[i], seat.GetNewAddSystemDipaiDisplayPos() + next * i));
        Node* card = steps::addTileCard(*this, tiles[i], cardPlace + next * (i - cardsToTheLeft));
        showCards.push_back(steps::show(card));
        removeCards.push_back(steps::remove(card));
    }
    // The tiles leave the hand together and then fly together. Only the last one is named aloud,
    // which is the highest id because the caller sorts them; the caller also makes sure that there
    // is at least one.
    runAction(act::sequence({
        act::spawn(takeFromHand),
        act::spawn(flights),
        steps::clickSound(),
        steps::discardSound(),
        step(&Self::AdjuestChairOutsidePuke, seat.GetChairID()),
        step(&Self::FD_Mul_Duozhang_Dapai_Chupai_End, seat.GetChairID()),
        steps::nameDiscard(seat, tiles.back()),
        act::spawn(showCards),
        act::delay(kDiscardCardSeconds),
        step(&Self::FD_Client_Current_Chair_Change_Msg_End),
        act::spawn(removeCards),
    }));
}

// ---- Corrections and the turn

void SMaJiangGameLayer::OnReaded_InhandValue_Jiaodui_Msg(
    const CMD_MJ_GAME_PLAY_InHandPuke_List_And_Current_Chair_Jiaodui& record) {
    runAction(act::sequence({act::delay(0.5), step(&Self::FD_Jiaodui_Puke, record.chair)}));
}

// Redraws hand, discards and flowers from the model without any flight, then brings the menu into
// line with the corrected hand.
void SMaJiangGameLayer::FD_Jiaodui_Puke(MJNetChairInfo& seat) {
    AdjuestInHandMjPuke(seat);
    AdjuestChairOutsidePuke(seat);
    seat.ReCreateAll_Buhua_Puke(this);
    RefreshDDZGameMenuShow(true);
}

void SMaJiangGameLayer::On_Client_Current_Chair_Change_Msg(const CMD_MJ_GAME_Client_Current_Chair_Change_Msg& record) {
    MJNetChairInfo* own = ownSeat();
    if (own && own->GetChairID() == record.turnChair) {
        // The mask decides whether the player now owes a discard. When the turn goes to another
        // chair, no flag is changed here.
        own->SetHasNeedDachuMJPuke(MJNetTableInfo::CheckActionNeedDachuPai(record.actionMask));
    }
    runAction(act::sequence({act::delay(kTurnPause), step(&Self::FD_Client_Current_Chair_Change_Msg_End)}));
}
