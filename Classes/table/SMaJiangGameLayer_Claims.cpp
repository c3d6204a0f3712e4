// Melds, flowers and wins. The seats change at once; their sprites follow when the animation is over.

#include "app/BackGroundSoundUtils.h"
#include "table/AnimationSteps.h"
#include "table/CallEffect.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"

using namespace engine;

namespace {

using Self = SMaJiangGameLayer;
using Sound = BackGroundSoundUtils;
using Meld = MJInsideOnShouPukeData;
using steps::Tile;

constexpr int kFlowerGroupType = 11;

/// How one tile of a meld slides into its row, from the seat's action centre.
struct Slide {
    int startX, moveX;
};
// The tiles come to rest 44 apart around the centre: -78 + 34 = -44, 34 - 34 = 0 and 78 - 34 = 44.
constexpr Slide kThreeSlides[] = {{-78, 34}, {34, -34}, {78, -34}};
// The left pair stands still and the right pair closes up to it: 56 - 34 = 22 and 100 - 34 = 66,
// which gives -66, -22, 22 and 66, again 44 apart.
constexpr Slide kFourSlides[] = {{-66, 0}, {-22, 0}, {56, -34}, {100, -34}};

/// As for discards: a sex other than 0 or 1 would otherwise name the tiles in a man's voice and the claims in a
/// woman's.
int voiceOf(const MJNetChairInfo& seat) {
    return seat.getSex() ? 1 : 0;
}

// Runs over the slides, not the tiles, so there must be at least as many tiles as slides; no
// slides means no sprites. The sprites are children of the row and go when it is removed. Each
// handle ends with its turn of the loop while its sprite has to slide on, hence leaveOnScreen.
ActionPtr slideTogether(Node& row, std::span<const int> tiles, std::span<const Slide> slides) {
    Actions moves;
    for (size_t i = 0; i < slides.size(); ++i) {
        auto tile = Tile::NewInstance(tiles[i], &row, Tile::kLying, table_z::kTile);
        tile->SetPosition({slides[i].startX, 0});
        moves.push_back(act::on(tile->GetLayer(), act::moveBy(0.2, {slides[i].moveX, 0})));
        tile->leaveOnScreen();
    }
    return act::spawn(moves);
}

}  // namespace

struct SMaJiangGameLayer::MeldStyle {
    int type;
    Sound::CallKind call;
    // A reference, so the effect must outlive the style, which is itself a temporary in the calls
    // to playMeld.
    const CallEffect& effect;
    std::span<const Slide> slides;  ///< One for each tile, or none to show no tiles.
    SeatStep end;
};

void SMaJiangGameLayer::On_Client_PengPai_Action(const CMD_MJ_GAME_Client_PengPai_Action_Response& record) {
    playMeld({Meld::kPung, Sound::kCallPung, call_effects::kPung, kThreeSlides, &Self::FD_Peng_New_ValueEnd},
             record.claim, record.tiles);
}

void SMaJiangGameLayer::On_Client_Eat_Action(const CMD_MJ_GAME_Client_Eat_Action_Response& record) {
    playMeld({Meld::kChow, Sound::kCallChow, call_effects::kChow, kThreeSlides, &Self::FD_Eat_Action_End}, record.claim,
             record.tiles);
}

void SMaJiangGameLayer::On_Client_GangPai_Action(const CMD_MJ_GAME_Client_Gang_Pai_Action_Response& record) {
    // The one meld that passes on whether it is concealed; the others leave that argument at its
    // default. Its four slides need four tiles in the record.
    playMeld({Meld::kKong, Sound::kCallKong, call_effects::kKong, kFourSlides, &Self::FD_Gang_Action_End}, record.claim,
             record.tiles, record.concealed);
}

void SMaJiangGameLayer::On_Client_FengGang_Action(const CMD_MJ_GAME_Client_Feng_Gangi_Action_Response& record,
                                                  TileIds tiles) {
    const MJNetChairInfo* seat = seatAt(record.chair);
    if (!seat) return;
    // This record has no ready-made claim, so one is put together here. The hand size comes from
    // the seat's present count and not from the record. As the style has no slides, only the call
    // and the effect are played, whatever the number of tiles.
    const ClaimedDiscard claim{.chair = record.chair,
                               .fromChair = record.fromChair,
                               .tile = record.claimedTile,
                               .handSize = seat->GetLeftInhandPukeCount(),
                               .meldIndex = record.meldIndex};
    playMeld({Meld::kFourWindsKong, Sound::kCallKong, call_effects::kKong, {}, &Self::FD_Gang_Action_End}, claim,
             tiles);
}

void SMaJiangGameLayer::playMeld(const MeldStyle& style, const ClaimedDiscard& claim, TileIds tiles, int concealed) {
    MJNetChairInfo* seat = seatAt(claim.chair);
    if (!seat) return;
    // If no seat is found for fromChair, no discard is taken away and the meld is still added.
    if (MJNetChairInfo* source = seatAt(claim.fromChair)) {
        source->FindRemove_OutedSide_Puke_And_Remove_Value(claim.tile);
    }
    const std::vector<int> meld(tiles.begin(), tiles.end());
    // The seat's data is complete before the animation starts, so anything that reads the seat
    // meanwhile sees the new meld. Only the end step, which gets the chair number, is left for
    // later.
    seat->SetInHandPukeCount(claim.handSize);
    seat->RemoveInhandValueList(meld);
    seat->AddInsidePukeData(claim.meldIndex, style.type, concealed, meld, claim.fromChair);

    const Vec2 centre = seat->GetAction_Center_Pt();
    // The row stands at the seat's action centre, so the slide offsets count from there.
    Node* row = addChildAt(make<Node>(), centre, table_z::kClaimedTiles);
    row->setName("claimedTiles");
    // Only a kKong asks the table whether to hide its tiles; every other type is shown. A hidden
    // row still goes through the same sequence, so the sound, the effect and the end step are
    // unaffected.
    row->setVisible(style.type != Meld::kKong || !pNetTable->Check_AnGang_Not_Show());
    runAction(act::sequence({
        steps::PlayGameSound({.sex = voiceOf(*seat), .kind = style.call}),
        slideTogether(*row, tiles, style.slides),
        style.effect.addTo(*this, centre),
        steps::remove(row),
        step(style.end, claim.chair),
    }));
}

/// A pung or a chow is followed by a discard, not by a draw.
void SMaJiangGameLayer::endRunOfThree(MJNetChairInfo& seat, bool showMenu) {
    const bool own = &seat == ownSeat();
    // Set before the layers are rebuilt and the menu is refreshed, so that both find the seat
    // already owing a discard. Other seats only have their layers rebuilt.
    if (own) seat.SetHasNeedDachuMJPuke(true);
    seat.RecreateAllPukeLayers(this);
    if (own) RefreshDDZGameMenuShow(showMenu);
}

void SMaJiangGameLayer::On_Client_Fapai_Need_BuHua_Action(
    const CMD_MJ_GAME_Fapai_Need_Buhua_Value_Action_Response& record) {
    MJNetChairInfo* seat = seatAt(record.chair);
    if (!seat) return;
    seat->FindRemove_OutedSide_Puke_And_Remove_Value(record.flower);
    // Only the first count entries of the record's tiles belong to the group.
    const auto group = firstItems(record.tiles, record.count);
    seat->Add_Need_Buhua_Inside_Data(record.groupIndex, kFlowerGroupType, {group.begin(), group.end()});

    // The place is asked for after the flower has left the discards, so the card stands where the
    // next discard would go.
    Node* card = steps::addTileCard(*this, record.flower, seat->GetOutSideDachu_Puke_New_Position());
    runAction(act::sequence({
        steps::show(card),
        act::delay(0.8),
        step(&Self::FD_Buhua_Action_End, record.chair),
        steps::remove(card),
    }));
}

void SMaJiangGameLayer::On_Client_HuPai_Action(const CMD_MJ_GAME_Hupai_Success_Data_Response& record) {
    const MJNetChairInfo* seat = seatAt(record.chair);
    if (!seat) return;
    runAction(act::sequence({
        call_effects::kWin.addTo(*this, seat->GetAction_Center_Pt()),
        act::call([this, record] { FD_Hupai_Action_End(record.chair, record.winningTile); }),
    }));
    const int call = record.winKind == record.kSelfDrawn ? Sound::kCallSelfDrawnWin : Sound::kCallWin;
    // Played directly and not as a step, so the call is heard as the effect begins.
    Sound::GetInstance()->playChupaiSound(voiceOf(*seat), call, -1);
}

void SMaJiangGameLayer::FD_Hupai_Action_End(int chair, int winningTile) {
    // The seat is looked up again by its number, since the effect has taken time and the seat may
    // be gone by then.
    MJNetChairInfo* seat = seatAt(chair);
    if (!seat) return;
    seat->ClearAllOutsidePuke();
    seat->RegenerateInHandPukeLayer(this, true, winningTile);
}
