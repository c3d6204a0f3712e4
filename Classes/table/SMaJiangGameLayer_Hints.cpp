// Advice on the discard: which tiles leave a ready hand, and what that hand would wait for.

#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "room/overlays/MJAddCanHupaiPukeLayer.h"
#include "table/SMaJiangGameLayer.h"

using namespace engine;

namespace {

constexpr int kHintZ = 10;

/// The cards stand in a centred row, the first on the right.
Vec2 GetShow_Left_Add_Can_Hupai_Tip_Layer_Position(int index, int count) {
    // With the centre at x = 640, three cards stand at 800, 640 and 480, and two at 720 and 560.
    constexpr int kStep = 160;
    return {static_cast<int>(VisibleRect::center().x) + kStep * (count - 1) / 2 - kStep * index, 300};
}

}  // namespace

/// The own seat while it has to discard and nothing better is on offer; else null.
MJNetChairInfo* SMaJiangGameLayer::seatToAdvise() const {
    using namespace action_mask;
    if (!isHandInPlay() || !isSelfOut()) return nullptr;
    // Only these four bits count: a discard offered along with a kong gives no advice, while a bit
    // outside the four does not prevent it.
    const int choices = pNetTable->GetCurrentUserCanActionInt() & (kDiscard | kPung | kKong | kWin);
    return choices == kDiscard ? ownSeat() : nullptr;
}

void SMaJiangGameLayer::CaculateTingPaiLayerInfo() {
    // Cleared before the seat is looked up, so that the marks also vanish once there is no longer
    // anything to advise.
    ClearPrevTingPaiLayerInfo();
    const MJNetChairInfo* seat = seatToAdvise();
    if (!seat) return;
    for (const Vec2 point : seat->Caculate_InHandPuke_Can_Out_Tingpai_PointList()) {
        pTingPaiLayer->addChildAt(make<Sprite>("youxichang/ui_tingpai_flag.png"), point, kHintZ)->setScale(0.8f);
    }
}

void SMaJiangGameLayer::ClearPrevTingPaiLayerInfo() {
    pTingPaiLayer->removeAllChildren();
}

// Marks the tiles of the same kind on the table in any turn, but lays out the waiting cards only
// while seatToAdvise gives a seat. A tile of 0 or less counts as no selection and takes the cards
// away.
void SMaJiangGameLayer::OnMJChairSelectPuke_Change_Show_Select_Self_Top_Valuex(int tile) {
    if (!pNetTable) return;
    pNetTable->Change_Show_Out_Puke_Same_NormalValue_Puke(tile);
    const MJNetChairInfo* seat = tile > 0 ? seatToAdvise() : nullptr;
    // The cards for this tile are already there, so neither the search for waits nor the layout is
    // repeated.
    if (seat && tile == nCanHupaiTipPuke) return;
    ClearAllTingpai_SelectPuke_Left_CanHupai_Puke_Info_Tips();
    if (!seat) return;

    const auto waiting = seat->FindTop_6_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(
        seat->Caculate_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(tile));
    const int count = static_cast<int>(waiting.size());
    for (int i = 0; i < count; ++i) {
        const MJLeftCanHupaiData& wait = waiting[i];
        auto* card = MJAddCanHupaiPukeLayer::create(
            wait.kind, seat->GetNormaValue_Self_Look_Left_Count(wait.kind), wait.multiplier, wait.multiplied,
            pNetTable->Check_Tingpai_tishi_Show_Fanshu(), pNetTable->Check_Tingpai_tishi_Show_Beishu());
        pCanHupaiTipLayer->addChildAt(card, GetShow_Left_Add_Can_Hupai_Tip_Layer_Position(i, count), kHintZ);
    }
    // Set after the clearing above, which resets it. A tile that leaves nothing to wait for is
    // remembered too, so selecting it again does not repeat the search.
    nCanHupaiTipPuke = tile;
}

void SMaJiangGameLayer::ClearAllTingpai_SelectPuke_Left_CanHupai_Puke_Info_Tips() {
    pCanHupaiTipLayer->removeAllChildren();
    // Must be reset together with the cards; otherwise selecting the same tile again would count
    // as already shown and leave the row empty.
    nCanHupaiTipPuke = tiles::kNoTile;
}
