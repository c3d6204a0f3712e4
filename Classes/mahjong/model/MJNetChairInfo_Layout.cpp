// Where a seat's tiles and decorations lie. The arithmetic is on whole numbers, so tiles land on whole points.

#include "app/VisibleRect.h"
#include "mahjong/model/MJNetTableInfo.h"

using engine::Vec2;
using namespace screen_slot;

namespace {

// A hand larger than this has its last tile set apart even when no gap is asked for.
constexpr int kFullHand = 13;
constexpr int kDiscardsInRow = 10;
/// A fifth row would run into that of the player opposite.
constexpr int kDiscardsBeforeMiddle = 4 * kDiscardsInRow;
constexpr int kLateDiscardsInRow = 5;
/// Just above the table's own picture.
constexpr int kLowestTileZ = 2;

/// The side seats' rows follow the table's edges, which lean in by 2 points for every 5 up.
constexpr int lean(int rise) {
    // Whole-number division drops the fraction: a rise of 21 leans by 8.
    return 2 * rise / 5;
}

// The order of the array must match the screen_slot numbers, with the origin first for a seat
// without a slot. The slot is not range-checked, so it must be 0 to 4.
Vec2 bySlot(int slot, Vec2 bottom, Vec2 right, Vec2 top, Vec2 left) {
    const Vec2 points[] = {{}, bottom, right, top, left};
    return points[slot];
}

/// Tiles 0 to 2 of a meld lie in a row, and tile 3 on top of tile 1.
Vec2 meldRowPlace(int slot, int meld, int tile) {
    const int column = tile == 3 ? 1 : tile;
    // Three tiles of 21 take 63 of the 76 points, which leaves a gap of 13 between melds. The
    // bottom and top rows likewise leave 10. Tile 2 of the bottom seat's second meld lies at x =
    // 160 + 139 + 86 = 385.
    const int along = 76 * meld + 21 * column;
    return bySlot(slot, {160 + 139 * meld + 43 * column, 60}, {1188 - lean(along), 230 + along},
                  {880 - 136 * meld - 42 * column, 630}, {230 - lean(along), 600 - along});
}

/// A wind kong can grow; its tiles from 4 on lie in further rows of three.
Vec2 meldExtraPlace(int slot, int meld, int tile) {
    // Tile 4 starts row 0 and tile 8 is in row 1, column 1. Smaller tile numbers belong to
    // meldRowPlace.
    const int row = (tile - 4) / 3, column = (tile - 4) % 3;
    const int along = 76 * meld + 21 * column;
    const int across = lean(76 * meld + 21 * tile);
    return bySlot(slot, {160 + 139 * meld + 43 * column, 100 + 40 * row}, {1181 - 7 * row - across, 230 + along},
                  {880 - 136 * meld - 42 * column, 650 + 7 * row}, {237 + 7 * row - across, 600 - along});
}

}  // namespace

void MJNetChairInfo::InitPosInfo(int ownChair, int chairCount, bool gameStarted) {
    // Turns the table so that the own chair has offset 0. With own chair 2 of four, chair 0 gives
    // -2 + 4 = 2. An own chair of -1 would give chair 3 the offset 4, which the second wrap brings
    // back to 0. Each wrap is made once, so chair numbers must lie near the table's range.
    int64_t offset = int64_t{chair_} - ownChair;
    if (offset < 0) offset += chairCount;
    if (offset >= chairCount) offset -= chairCount;
    slot_ = screen_slot::at(offset, chairCount);

    int x = 0, y = 0;
    // Without a place from the table, the centre keeps its earlier value.
    if (table_.GetTableIndexPos(gameStarted, slot_, x, y)) centre_ = {x, y};
}

Vec2 MJNetChairInfo::GetTablePukeIndexStartPostion(int position, bool gap) const {
    const int size = shownHandSize(), melds = melds_.size();
    // Just the last tile can stand apart. For the own hand of 14 without melds, it lies at 160 +
    // 80 * 13 + 20 = 1220.
    const bool apart = position == size - 1 && (gap || size > kFullHand);
    const int along = 24 * position + 76 * melds;
    switch (slot_) {
        case kBottom: return {160 + 139 * melds + (melds > 0 ? 40 : 0) + 80 * position + (apart ? 20 : 0), 60};
        case kTop: return {880 - 136 * melds - (melds > 0 ? 20 : 0) - 33 * position - (apart ? 5 : 0), 630};
        case kRight: {
            // The gap is added to y before x is worked out, so a tile set apart still follows the
            // leaning edge. Position 0 without melds is at y 250 and x 1200 - 8 = 1192.
            const int y = 250 + along + (apart && size > 1 ? 20 : 0);
            return {1200 - lean(y - 230), y};
        }
        case kLeft: {
            const int y = 590 - along - (apart ? 10 : 0);
            return {220 - lean(590 - y), y};
        }
        default: return {};
    }
}

// The drawn tile must already be counted, since the last position is used. For a hidden hand that
// means handCount_, which adding a tile to hand_ does not raise.
Vec2 MJNetChairInfo::GetNewAddSystemDipaiDisplayPos() const {
    return GetTablePukeIndexStartPostion(shownHandSize() - 1, true);
}

Vec2 MJNetChairInfo::GetNewAddSystemDipaiDisplayPos_Start1() const {
    return GetNewAddSystemDipaiDisplayPos() + bySlot(slot_, {0, 40}, {0, 40}, {-40, 0}, {0, -40});
}

Vec2 MJNetChairInfo::GetOutsidePuke_Value_Position(int number) const {
    int row = number / kDiscardsInRow, column = number % kDiscardsInRow;
    // Rows from the 40th would lie on the opposite player's; only two players discard that many, and they have
    // room at the sides, so the late ones lengthen the rows.
    if (const int late = number - kDiscardsBeforeMiddle; late >= 0 && table_.GetSitDownMaxChairCount() == 2) {
        // Discard 47 is late by 7, so it goes to row 1, column 12, just past that row's first ten
        // and two more. The bottom seat then has it at 920, 220.
        row = late / kLateDiscardsInRow;
        column = kDiscardsInRow + late % kLateDiscardsInRow;
    }
    return bySlot(slot_, {440 + 40 * column, 180 + 40 * row}, {1090 - 55 * row - 7 * column, 230 + 26 * column},
                  {840 - 40 * column, 530 - 40 * row}, {300 + 55 * row - 7 * column, 500 - 26 * column});
}

// Ask before the discard is added; afterwards this is the place of the one that follows.
Vec2 MJNetChairInfo::GetOutSideDachu_Puke_New_Position() const {
    return GetOutsidePuke_Value_Position(discards_.size());
}

Vec2 MJNetChairInfo::GetLast_Out_Side_Chupai_dapai_Puke_Position() const {
    // Without this check a seat with no slot would get 0, 33 instead of the origin. The number
    // below comes from the sprites, so the pointer marks the last discard drawn, even if the id
    // list is already longer. It needs at least one sprite.
    if (slot_ == kNone) return {};
    return GetOutsidePuke_Value_Position(std::ssize(discardSprites_) - 1) + Vec2{0, 33};
}

// Tiles lower on the screen must cover those above them. The bottom seat's rows climb, so its
// order falls, down to the floor. On the right a row climbs as well, but each new row must cover
// the one before: row 0 uses 20 down to 11, and row 1 uses 31 down to 22.
int MJNetChairInfo::GetOutsidePuke_Need_Zorder(int number) const {
    switch (slot_) {
        case kBottom: return std::max(30 - number, kLowestTileZ);
        case kRight: return 20 + 11 * (number / kDiscardsInRow) - number % kDiscardsInRow;
        default: return 10 + number;
    }
}

Vec2 MJNetChairInfo::GetInSide_Puke_Position(int meldNumber, int tileNumber) const {
    return tileNumber <= 3 ? meldRowPlace(slot_, meldNumber, tileNumber)
                           : meldExtraPlace(slot_, meldNumber, tileNumber);
}

// Counts the melds already listed, so ask before adding the new one.
Vec2 MJNetChairInfo::GetInSide_Add_Puke_New_Position() const {
    const int melds = melds_.size();
    return bySlot(slot_, {160 + 240 * melds, 60}, {1110, 180 + 80 * melds}, {880 - 240 * melds, 630},
                  {120, 640 - 80 * melds});
}

Vec2 MJNetChairInfo::Get_Need_Buhua_Value_Position(int number) const {
    const int along = 21 * number;
    return bySlot(slot_, {160 + 34 * number, 130}, {1140 - lean(along), 230 + along}, {880 - 34 * number, 580},
                  {280 - lean(along), 600 - along});
}

Vec2 MJNetChairInfo::GetAction_Center_Pt() const {
    return bySlot(slot_, {640, 120}, {1040, 360}, {640, 520}, {240, 360});
}

Vec2 MJNetChairInfo::GetChpaiDaTipShowPosition() const {
    return bySlot(slot_, {640, 200}, {1000, 420}, {640, 560}, {260, 420});
}

// Asks the table anew at each call, so the result follows the given game state, while centre_
// keeps what InitPosInfo found.
Vec2 MJNetChairInfo::anchor(bool gameStarted) const {
    int x = 0, y = 0;
    table_.GetTableIndexPos(gameStarted, slot_, x, y);
    return {x, y};
}

// Uses the in-game place whatever the current state, unlike the voice icon and the player card.
Vec2 MJNetChairInfo::GetZhuangjia_Flag_Show_Pt() const {
    return anchor(true) + Vec2{-30, 40};
}

Vec2 MJNetChairInfo::GetVoiceDiaplayPostion() const {
    return anchor(table_.getGameStarted()) + Vec2{-10, 80};
}

// The offsets point inwards, so the card of a seat at the edge opens towards the middle of the
// table.
Vec2 MJNetChairInfo::getUserInfoLayerPos() const {
    return anchor(table_.getGameStarted()) + bySlot(slot_, {200, 0}, {-200, 0}, {0, -140}, {200, 0});
}

Vec2 MJNetChairInfo::GetChatPopupLayerPos(bool gameStarted) const {
    if (gameStarted) return bySlot(slot_, {250, 230}, {1000, 560}, {800, 660}, {300, 550});
    // Before the game, the bottom and top places follow the middle of the visible area; the side
    // ones are fixed.
    const float middle = VisibleRect::center().x;
    return bySlot(slot_, {middle + 180, 180}, {840, 470}, {middle - 200, 660}, {430, 470});
}

Vec2 MJNetChairInfo::GetBiaoqingPopupLayerPos(bool gameStarted) const {
    // A user without a slot gets the left seat's place, so an emoticon does not appear at the
    // origin.
    const int slot = slot_ == kNone ? kLeft : slot_;
    if (gameStarted) return bySlot(slot, {150, 200}, {1120, 550}, {900, 620}, {150, 480});
    const float middle = VisibleRect::center().x;
    return bySlot(slot, {middle + 100, 110}, {950, 470}, {middle + 100, 620}, {330, 470});
}
