// What stands on the table between animations, drawn from the model.

#include "app/ZJHGLobalData.h"
#include "engine/platform/Format.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableClock.h"
#include "table/TableLayering.h"
#include "table/TurnCountdown.h"

using engine::format;

namespace {

// In seconds: with 61 left the timeout text stays empty, with 60 it appears.
constexpr int kLongestWaitShown = 60;

/// The chair that the arrow points at, or -1. While another player considers a claim, the arrow must neither give
/// that player away nor suggest that it is the user's turn.
int arrowChair(const MJNetTableInfo& table) {
    if (!table.getGameStarted()) return -1;
    const int own = table.GetUserSelfChairIndex();
    // The real chair is tested first, so the user's own turn is shown whatever the display chair
    // says.
    if (table.GetCurrentRealActionChairID() == own) return own;
    const int shown = table.GetDisplayCurrentActionChairId();
    // With the user on chair 2 and chair 1 really acting, a display chair of 0 gives 0, but a
    // display chair of 2 gives -1.
    return shown == own ? -1 : shown;
}

}  // namespace

// Rebuilds the scene from pNetTable, which must be set. With create true the empty seats are made
// as well; with false the existing ones are used again.
void SMaJiangGameLayer::ReshowGameScenes(bool create) {
    // Tiles of a deal that was still being animated would otherwise lie over the hands drawn
    // below.
    ClearPrevFapaiTempPukeMap();
    InitShowActivePerson(create);

    // The hand may have moved on, or ended, while the link was down.
    const MJNetChairInfo* dealer = isHandInPlay() ? seatAt(pNetTable->GetBankUserChairID()) : nullptr;
    pZhuangjiaFlag->setVisible(dealer != nullptr);
    if (dealer) pZhuangjiaFlag->setPosition(dealer->GetZhuangjia_Flag_Show_Pt());
    Hide_Dapai_chupai_Tip_Show();
    pTextShengdePaishu->setVisible(true);
    RefreshDipaiCountInfo();

    pNetTable->AdjuestAllChildLayerPosition_On_game_Start_End();
    if (isHandInPlay()) {
        for (MJNetChairInfo* seat : seats()) seat->RecreateAllPukeLayers(this);
    }
    ChangeCenterFangWeiShow();
    RefreshDDZGameMenuShow(true);
    clock_->RefreshRightTimeStr();
    RefreshShowLaiziPukeInfo();
}

void SMaJiangGameLayer::InitShowActivePerson(bool create) {
    // Chairs count from 1 here, up to and including the maximum. The test of create sits in the
    // loop condition, so a plain redraw runs no round and keeps the map as it is.
    for (int index = 1; create && index <= pNetTable->GetSitDownMaxChairCount(); ++index) {
        auto* emptySeat = CMJNetEmptyChairLayer::create();
        emptySeat->SetLisnter(this);
        mapEmptyChairLayer[index] =
            addChildAt(emptySeat, pNetTable->GetChairIDEmptySpritePos(index), table_z::kEmptySeat);
    }
    pNetTable->SetChairIdDestEmptySpriteMap(mapEmptyChairLayer);
    pNetTable->InitCreateAllChairLayer(this);
    pNetTable->SetAllChairDestLayerListner(this);
}

void SMaJiangGameLayer::RefreshControlChairArrowShow() {
    if (pNetTable) compass_.pointAt(pNetTable->GetRealIndexByChairID(arrowChair(*pNetTable)));
}

void SMaJiangGameLayer::ChangeCenterFangWeiShow() {
    // Outside a hand the invite and back buttons are left alone, since RefreshDatingShezhiMenu
    // decides on them by the number of hands played.
    if (!isHandInPlay()) return compass_.hide();
    compass_.show(pNetTable->GetRealIndexByChairID(pNetTable->GetBankUserChairID()));
    pBtnYaoqing->setVisible(false);
    pBtnFanhui->setVisible(false);
}

// Restarts the countdown for the chair that really has to act, not the one on display. With nobody
// to act it is cleared, and the progress is brought up to date in both cases.
void SMaJiangGameLayer::OnControlChairChange(int seconds) {
    if (!pNetTable) return;
    if (const MJNetChairInfo* seat = pNetTable->GetCurrent_Real_ControlChair()) {
        countdown_->start(seat->GetChairID(), seconds);
    } else {
        countdown_->clear();
    }
    SetTimerProgress();
}

void SMaJiangGameLayer::RefreshShowLaiziPukeInfo() {
    // Dropped before the checks, so that the tile of an earlier hand also disappears when there is
    // no hand or no wild tile now.
    pLaiziPuke.reset();
    if (!isHandInPlay()) return;
    const auto wildKinds = pNetTable->GetLaziNormalValueMap();
    if (wildKinds.empty()) return;
    pLaiziPuke = Tile::NewInstance(tiles::idOf(wildKinds.begin()->first), this, Tile::kStanding, table_z::kTile);
    pLaiziPuke->SetPosition({255, 683});
    pLaiziPuke->setScale(0.45f);
    pLaiziPuke->SetIsLaziShow(true);
}

void SMaJiangGameLayer::RefreshDipaiCountInfo() {
    // Only the text is emptied between hands; whether the label is visible is set separately by
    // the deal, the redraw and the end of the hand.
    pTextShengdePaishu->setText(isHandInPlay() ? format("剩余底牌:%d", pNetTable->m_LeftSystemDipaiCount) : "");
}

void SMaJiangGameLayer::RefreshGamplayCountTextInfo() {
    pTextJushuPlayed->setText(format("第 %d/%d 局", pNetTable->m_PlayedGameplayCount, pNetTable->m_TotalGameplayCount));
}

void SMaJiangGameLayer::Hide_Dapai_chupai_Tip_Show() {
    pDachuPointer->setVisible(false);
}

void SMaJiangGameLayer::RefreshChaoshiDengDaiTipStr() {
    const int64_t elapsed = ZJHGLobalData::GetTickCountSec() - nTimeoutWaitStartSec;
    // For a wait of 100 seconds, 30 elapsed leave 70 and an empty text, 45 leave 55, which is
    // shown, and 120 would leave -20, which is held at 0.
    const int64_t left = std::max<int64_t>(0, nTimeoutWaitSeconds - elapsed);
    const bool shown = nTimeoutWaitStartSec != 0 && left <= kLongestWaitShown;
    pChaoshiTipLabel->setText(shown ? format("超时剩余: %d秒", static_cast<int>(left)) : "");
}

void SMaJiangGameLayer::ClearChaoshiDengdaoInfo() {
    // A start of 0 means that no wait is running. The label keeps its text until
    // RefreshChaoshiDengDaiTipStr next runs.
    nTimeoutWaitStartSec = 0;
    nTimeoutWaitSeconds = 0;
}
