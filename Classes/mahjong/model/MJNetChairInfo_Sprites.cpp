// Draws a seat's tiles. A group is always rebuilt whole from its tile list.

#include "engine/scene/Warmup.h"
#include "mahjong/model/MJNetTableInfo.h"

using engine::Node;
using engine::Vec2;
using namespace screen_slot;

namespace {

using Tile = MJNetTablePersonPukePai;
using Group = MJInsideOnShouPukeData;

/// The fourth tile of a kong, which lies on top of the second.
constexpr int kTopTile = 3;

/// Revealed hands, by where they are seen from.
constexpr float kRevealedSideScale = 0.9f, kRevealedTopScale = 0.45f, kRevealedScale = 0.4f;

// What one sprite needs before it can be drawn. The value is either a tile or the number of a back
// picture, so a face-down tile needs no separate flag.
struct Look {
    int value;
    int view;
    Vec2 place;
    int z;
    float scale = 1;
};

// Keys a new sprite by the current size of the map, so drawing into an empty map gives the keys 0,
// 1, 2 and so on, equal to the positions in the tile list. The map must be cleared first: with the
// keys 0, 1 and 3 left over, the next key would be 3, and emplace would keep the old sprite and
// return that one.
Tile& draw(std::map<int, MJNetChairInfo::TileSprite>& sprites, Node* layer, const Look& look) {
    auto tile = Tile::NewInstance(look.value, layer, look.view, look.z);
    tile->SetPosition(look.place);
    tile->setScale(look.scale);
    return *sprites.emplace(sprites.size(), std::move(tile)).first->second;
}

bool isSide(int slot) {
    return slot == kRight || slot == kLeft;
}

int lyingView(int slot) {
    return slot == kRight ? Tile::kFromRight : slot == kLeft ? Tile::kFromLeft : Tile::kLying;
}

int lyingBack(int slot) {
    return slot == kRight ? Tile::kRightLyingBack : slot == kLeft ? Tile::kLeftLyingBack : Tile::kLyingBack;
}

bool isConcealedKong(const Group& meld) {
    return meld.type == Group::kKong && meld.concealed == 1;
}

// For the right seat the z falls along the meld, 40, 39, 38, and the top tile goes back to 40 so
// that it covers the second at 39. For the left seat the step of 5 keeps melds of up to four tiles
// apart: meld 0 takes 30 to 33, meld 1 takes 35 to 38. Elsewhere the z rises with the tile, so the
// top tile is in front anyway.
int meldTileZ(int slot, int meldNumber, int tileNumber) {
    if (slot == kRight) return tileNumber == kTopTile ? 40 : 40 - tileNumber;
    return slot == kLeft ? 30 + 5 * meldNumber + tileNumber : 40 - meldNumber + tileNumber;
}

Look meldTileLook(const MJNetChairInfo& seat, int meldNumber, int tileNumber, bool faceDown, int topRise) {
    // The picture of the back is larger than those of the faces.
    constexpr float kBackScale = 0.68f;
    const int slot = seat.GetRealIndex();
    // Applies to the seats whose melds lie in a row. Side seats use 0.8 for faces and backs alike.
    const float rowScale = faceDown ? kBackScale : 1;
    return {
        .value = faceDown ? lyingBack(slot) : seat.melds()[meldNumber].tiles[tileNumber],
        .view = faceDown ? Tile::kStanding : lyingView(slot),
        .place = seat.GetInSide_Puke_Position(meldNumber, tileNumber) + Vec2{0, tileNumber == kTopTile ? topRise : 0},
        .z = meldTileZ(slot, meldNumber, tileNumber),
        .scale = isSide(slot) ? 0.8f : rowScale,
    };
}

}  // namespace

// Hands over the first sprite, in key order, that shows this value, or null when there is none.
// The sprite leaves the map and the caller owns it. The remaining keys are not renumbered, so the
// group has a gap until it is rebuilt.
MJNetChairInfo::TileSprite MJNetChairInfo::takeSprite(Sprites& sprites, int tile) {
    const auto found = std::ranges::find(sprites, tile, [](const auto& entry) { return entry.second->GetValueX(); });
    return found != sprites.end() ? std::move(sprites.extract(found).mapped()) : nullptr;
}

// Rebuilds the hand in one of three ways: the own hand by value whatever faceUp says, another
// seat's hand by value when revealed, and otherwise as plain backs.
void MJNetChairInfo::RegenerateInHandPukeLayer(Node* layer, bool faceUp, int drawnTile) {
    ClearPrevNetPukeListLayer();
    // A raised position refers to the sprites just dropped. If it were kept, it would point at
    // whichever tile gets that number next.
    raised_ = kNothingRaised;
    reportRaisedTile();
    faceUp_ = faceUp;
    if (faceUp) holdsDrawnTile_ = true;
    // Must come before the drawing, because a tile's index in the list decides its place and z. A
    // drawnTile of 0 leaves the order alone.
    if (drawnTile > 0) ReOreder_InHandValueList_Set_Valuex_In_Right(drawnTile);

    if (ISelf()) {
        drawOwnHand(layer);
    } else if (faceUp) {
        drawRevealedHand(layer);
    } else {
        drawHiddenHand(layer);
    }
    // The touch code puts tiles back with handHomes_.at(), which throws for a position without an
    // entry, so the homes are recorded for all three kinds of hand.
    for (const auto& [position, sprite] : handSprites_) handHomes_[position] = sprite->GetPosition();
}

void MJNetChairInfo::drawOwnHand(Node* layer) {
    const TileSet wildKinds = table_.GetLaziNormalValueMap();
    for (int i = 0; i < std::ssize(hand_); ++i) {
        Tile& tile = draw(handSprites_, layer, {hand_[i], Tile::kStanding, handSlot(i), 41 + i});
        // The wild set is keyed by normal value, so the tile has to be converted before the
        // lookup.
        tile.SetIsLaziShow(wildKinds.contains(GetMJNormalValue(hand_[i])));
    }
}

// Side seats show their tiles lying, the others standing. The scales for the sides and the top
// must match prepareRevealedHands, which warms up the same pictures.
void MJNetChairInfo::drawRevealedHand(Node* layer) {
    const int view = isSide(slot_) ? lyingView(slot_) : Tile::kStanding;
    const float scale = isSide(slot_) ? kRevealedSideScale : slot_ == kTop ? kRevealedTopScale : kRevealedScale;
    for (int i = 0; i < std::ssize(hand_); ++i) {
        // The left seat's later tiles go in front (41, 42, 43); for the other seats the z falls by
        // one per tile.
        const int z = slot_ == kLeft ? 41 + i : 5 * slot_ + 41 - i;
        draw(handSprites_, layer, {hand_[i], view, handSlot(i), z, scale});
    }
}

void MJNetChairInfo::prepareRevealedHands(engine::Warmup& warmup) {
    for (const int slot : {kRight, kLeft}) Tile::prepare(warmup, lyingView(slot), kRevealedSideScale);
    Tile::prepare(warmup, Tile::kStanding, kRevealedTopScale);
}

// Goes by handCount_ and not by the value list, as the backs need no values.
void MJNetChairInfo::drawHiddenHand(Node* layer) {
    const int back = slot_;  // The standing backs are numbered as the slots are.
    for (int i = 0; i < handCount_; ++i) {
        // The factor of 20 sets the slots apart. Within one slot the first three tiles get offsets
        // of 11, 10 and 9, but 11, 12 and 13 at the left seat.
        const int z = 20 * slot_ + 11 + (slot_ == kLeft ? i : -i);
        draw(handSprites_, layer, {back, Tile::kStanding, handSlot(i), z});
    }
}

void MJNetChairInfo::ReCreateAllOutsidePuke(Node* layer) {
    ClearAllOutsidePuke();
    const float scale = isSide(slot_) ? 1 : 0.9f;
    for (int i = 0; i < std::ssize(discards_); ++i) {
        draw(discardSprites_, layer,
             {discards_[i], lyingView(slot_), GetOutsidePuke_Value_Position(i), GetOutsidePuke_Need_Zorder(i), scale});
    }
    // The own late discards share the lowest z. Entering them again from the last keeps the earlier ones in front.
    if (!ISelf()) return;
    // Indexing by list position works because draw has just numbered the sprites from 0. On a
    // missing key, operator[] would insert a null sprite and the call would go through it.
    for (int i = std::ssize(discards_) - 1; i >= 0; --i) discardSprites_[i]->ReOrder(GetOutsidePuke_Need_Zorder(i));
}

// Redraws the hand as well, unrevealed. That hides the tiles of the other seats, while the own
// hand is still drawn by value.
void MJNetChairInfo::ReCreateAllInsidePuke(Node* layer) {
    ClearAllInSidePuke();
    for (int number = 0; number < std::ssize(melds_); ++number) drawMeld(layer, number);
    RegenerateInHandPukeLayer(layer, false, 0);
}

void MJNetChairInfo::drawMeld(Node* layer, int meldNumber) {
    const Group& meld = melds_[meldNumber];
    const bool concealed = isConcealedKong(meld);
    const bool openKong = meld.type == Group::kKong && !concealed;

    // No tile has the number -1, so without a match below nothing is tinted.
    int tinted = -1;
    if (table_.CheckNeedShowPengGangFromChairID() && (openKong || meld.type == Group::kPung)) {
        tinted = claimedTileNumber(meld.sourceChair, table_.GetMaxCanSitDownPersonCount());
        // In an open kong the fourth tile covers the second, so a mark on number 1 moves to number
        // 3, where it can be seen.
        if (openKong && tinted == 1) tinted = kTopTile;
    }

    for (int i = 0; i < std::ssize(meld.tiles); ++i) {
        // A concealed kong shows three faces under one back, unless the rule set hides it; then
        // all four tiles are backs.
        const bool faceDown = concealed && (i == kTopTile || table_.Check_AnGang_Not_Show());
        const Look look = meldTileLook(*this, meldNumber, i, faceDown, 14);
        draw(meldSprites_, layer, look).SetShowPengFromChairIDShow(i == tinted);
    }
}

// The flower groups are flattened into one list first, so places and z run on across groups. At
// the right seat the z falls from 20, elsewhere it rises from 10.
void MJNetChairInfo::ReCreateAll_Buhua_Puke(Node* layer) {
    ClearAll_Buhua_Puke();
    const TileIds tiles = MJGameLogicManager::GetInsidePukeAllValueList(flowers_);
    for (int i = 0; i < std::ssize(tiles); ++i) {
        const int z = slot_ == kRight ? 20 - i : 10 + i;
        draw(flowerSprites_, layer, {tiles[i], lyingView(slot_), Get_Need_Buhua_Value_Position(i), z, 0.7f});
    }
}

void MJNetChairInfo::RecreateAllPukeLayers(Node* layer) {
    ReCreateAllOutsidePuke(layer);
    ReCreateAllInsidePuke(layer);
    ReCreateAll_Buhua_Puke(layer);
}

// The variant with revealed hands. It lays out the melds itself instead of calling drawMeld: no
// claimed tile is tinted, and a concealed kong hides just its top tile, whatever the rule set
// says.
void MJNetChairInfo::RecreateAllPukeLayers_Huifang(Node* layer) {
    constexpr float kMeldScale = 0.7f, kTopTileScale = 0.6f;
    constexpr int kTopTileRise = 12;
    ReCreateAllOutsidePuke(layer);
    ClearAllInSidePuke();
    for (int number = 0; number < std::ssize(melds_); ++number) {
        const Group& meld = melds_[number];
        for (int i = 0; i < std::ssize(meld.tiles); ++i) {
            const bool onTop = i == kTopTile;
            const bool faceDown = onTop && isConcealedKong(meld);
            // The side seats keep the table's side views: upright tiles 21 points apart would hide a kong's faces.
            if (isSide(slot_)) {
                draw(meldSprites_, layer, meldTileLook(*this, number, i, faceDown, kTopTileRise));
                continue;
            }
            draw(meldSprites_, layer,
                 {
                     .value = faceDown ? Tile::kLyingBack : meld.tiles[i],
                     .view = faceDown ? Tile::kStanding : Tile::kLying,
                     .place = GetInSide_Puke_Position(number, i) + Vec2{0, onTop ? kTopTileRise : 0},
                     .z = 40 - number + i,
                     .scale = onTop ? kTopTileScale : kMeldScale,
                 });
        }
    }
    RegenerateInHandPukeLayer(layer, true, 0);
}

// Sets the mark on matching tiles and clears it on the rest in the same pass, so moving from one
// tile to another needs no reset. A tile of 0 or less clears all marks. Hand sprites are left out.
void MJNetChairInfo::Change_Show_Out_Puke_Same_NormalValue_Puke(int tile) {
    for (const Sprites* group : {&discardSprites_, &meldSprites_}) {
        for (const auto& [number, sprite] : *group) {
            sprite->setSelected(tile > 0 && SameValueAs(tile, sprite->GetValueX()));
        }
    }
}
