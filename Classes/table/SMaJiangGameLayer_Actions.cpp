// What the player's touches send to the game, and the repeat of an action that gets no answer.

#include "app/ZJHGLobalData.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"
#include "widgets/ZJHCommonLoadingDlg.h"

namespace {

using Kong = CMD_MJ_Client_Gangpai;

// Used both as the number of equal tiles the hand must yield and as the count put into the
// request, so the two can't drift apart.
constexpr int kPair = 2;
constexpr int kDissolveWaitSeconds = 10;

}  // namespace

// ---- Sending and repeating

void SMaJiangGameLayer::sendAction(ActionKind kind, CMD_Command command, ByteView payload) {
    // The command goes out first and is recorded second. The recorded copy is what
    // CheckTimer_BtnData_Send repeats later, so an action passed straight to send is never
    // repeated.
    send(command, payload);
    OnUserCenterBtnClick(kind, command, payload);
}

template <WireRecord Request>
void SMaJiangGameLayer::sendClaim(Request request) {
    // Without a table there is no chair to fill in, so nothing is sent and the menu stays open.
    // Callers leave the chair unset, because it is written here for every claim that carries a
    // record.
    if (!pNetTable) return;
    ShowCurrentOpMenu(MenuMode::None);
    request.chair = pNetTable->GetUserSelfChairIndex();
    sendAction(ActionKind::Claim, Request::kCommand, bytesOf(request));
}

void SMaJiangGameLayer::OnUserCenterBtnClick(ActionKind kind, CMD_Command command, ByteView payload) {
    // When the record is refused, the menus stay as they are. Otherwise only the menu belonging to
    // that kind of action is hidden; Ready hides neither.
    if (!stBtnPostData.record(kind, command, payload, ZJHGLobalData::GetMyRavariTickCount())) return;
    if (kind == ActionKind::Discard || kind == ActionKind::Claim) pActionMenuLayer->setVisible(false);
    if (kind == ActionKind::PairDiscard) pDaLiangZhangLayer->setVisible(false);
}

void SMaJiangGameLayer::CheckTimer_BtnData_Send() {
    const uint32_t now = ZJHGLobalData::GetMyRavariTickCount();
    if (!stBtnPostData.isDue(now)) return;
    // The time is noted before the repeat goes out, so the next due check counts from this attempt
    // and not from the first one.
    stBtnPostData.noteSent(now);
    PostUserBtnUnSuccessPostData();
}

void SMaJiangGameLayer::PostUserBtnUnSuccessPostData() {
    // Uses send and not sendAction: a repeat must not be recorded as a new action, nor touch the
    // menus again.
    if (stBtnPostData.isPending()) send(stBtnPostData.command(), stBtnPostData.payload());
}

// ---- Discarding

bool SMaJiangGameLayer::OnMJChairSelectPuke_Chair_Current_Can_Out_MJ_Puke() {
    // bCanDachu is cleared as soon as a discard is sent, so a second touch fails here even while
    // the table still shows the player's turn.
    return isSelfOut() && bCanDachu && MJNetTableInfo::CheckActionNeedDachuPai(pNetTable->GetCurrentUserCanActionInt());
}

/// The discard is played at once; its echo only unlocks the hand.
bool SMaJiangGameLayer::OnMJChairSelectPuke_ChupaiEvent(MJNetChairInfo* seat, int position) {
    const int tile = seat->GetUniqueValueXByInhandPukeIndex(position);
    if (tile == 0 || !OnMJChairSelectPuke_Chair_Current_Can_Out_MJ_Puke()) return false;
    // The animation has to start before anything is sent. If it refuses, the method leaves with
    // the menu, nDachuPuke and bCanDachu unchanged, and the player can choose again.
    if (!RealyPlayChupaiDapai_Animate(seat->GetChairID(), tile)) return false;
    ShowCurrentOpMenu(MenuMode::None);
    SendUser_Dapai_Chupai_Cmd(*seat, tile);
    nDachuPuke = tile;
    bCanDachu = false;
    return true;
}

void SMaJiangGameLayer::SendUser_Dapai_Chupai_Cmd(const MJNetChairInfo& seat, int tile) {
    const CMD_MJ_Client_Dapai request{.userId = seat.getUserID(), .tile = tile};
    sendAction(ActionKind::Discard, request.kCommand, bytesOf(request));
}

void SMaJiangGameLayer::OnMenuItemDaLiangZhang() {
    if (!isSelfOut() || !ownSeat()) return;
    const std::vector<int> kinds = ownSeat()->Get_Can_DaLiangZhang_NormalValueList();
    // Closed before the new layer is made, so pressing the button twice replaces the choice
    // instead of stacking a second one. With no pair to offer, an old choice still disappears.
    closePairChoice();
    if (kinds.empty()) return;
    pDaLiangZhangSelectLayer = addChild(MJDaLiangZhangSelectLayer::create(), table_z::kPairChoice);
    pDaLiangZhangSelectLayer->SetLisnter(this);
    pDaLiangZhangSelectLayer->ResetNormalValueListSelect(kinds);
    pDaLiangZhangLayer->setVisible(false);
}

void SMaJiangGameLayer::OnMj_DaLiangZhang_Select_Dachu_Data_List(int kind) {
    // The choice closes whether or not the request is sent; the checks on turn and hand come
    // afterwards, in OnMenuItem_Dachu_LiangZhang_Action.
    closePairChoice();
    ShowCurrentOpMenu(MenuMode::None);
    OnMenuItem_Dachu_LiangZhang_Action(kind);
}

void SMaJiangGameLayer::OnMj_DaLiangZhang_Select_Event_Cancel() {
    closePairChoice();
    RefreshDDZGameMenuShow(true);
}

void SMaJiangGameLayer::closePairChoice() {
    // The member is emptied before the node is removed, so a further call finds null and does
    // nothing.
    if (Node* choice = std::exchange(pDaLiangZhangSelectLayer, nullptr)) choice->removeFromParent();
}

void SMaJiangGameLayer::OnMenuItem_Dachu_LiangZhang_Action(int kind) {
    const MJNetChairInfo* seat = ownSeat();
    if (!seat || !isSelfOut()) return;
    const auto pair = seat->Find_ValueX_Map_By_Normavalue_count(kind, kPair);
    // The size is checked before the entries are read, since begin and rbegin need a filled
    // container. With exactly two entries they name different tiles: keys 5 and 23 give tiles {5,
    // 23}.
    if (pair.size() != kPair || !MJNetTableInfo::CheckActionNeedDachuPai(pNetTable->GetCurrentUserCanActionInt())) {
        return;
    }
    const CMD_MJ_Client_LiangZhang_Dapai request{
        .chair = seat->GetChairID(), .count = kPair, .tiles = {pair.begin()->first, pair.rbegin()->first}};
    sendAction(ActionKind::PairDiscard, request.kCommand, bytesOf(request));
}

// ---- Claiming

void SMaJiangGameLayer::OnMenuItemHuAction() {
    sendClaim(CMD_MJ_Client_Hupai{});
}

void SMaJiangGameLayer::OnMenuItemPengpai() {
    sendClaim(CMD_MJ_Client_Pengpai{});
}

void SMaJiangGameLayer::OnMenuItemGangPai() {
    sendClaim(Kong{.kind = Kong::kKong});
}

void SMaJiangGameLayer::OnMenuItemFengGang() {
    sendClaim(Kong{.kind = Kong::kWindKong});
}

void SMaJiangGameLayer::OnMenuItemQuanFengGang() {
    sendClaim(Kong{.kind = Kong::kAllWindsKong});
}

void SMaJiangGameLayer::OnMenuItemGuoAction() {
    ShowCurrentOpMenu(MenuMode::None);
    // Passing carries no record, so it can't go through sendClaim and closes the menu itself. It
    // still counts as a Claim and is recorded for repeating like the others.
    sendAction(ActionKind::Claim, CMD_MJ_Client_Guo);
}

void SMaJiangGameLayer::OnMenuItemChiPai() {
    ShowCurrentOpMenu(MenuMode::None);
    pEatSelectLayer->setVisible(true);
    if (!isSelfOut() || !ownSeat()) return;
    // The same tile is used to search the hand and to fill the layer, which hands it back with the
    // chosen run to OnMj_Eat_Select_Eat_Data_List.
    const int claimedTile = pNetTable->m_CurrentActionValuex;
    std::vector<MJEatPukeData> runs;
    ownSeat()->CheckInHandValueCanEat(claimedTile, runs);
    pEatSelectLayer->ResetEatSelect(claimedTile, runs);
}

void SMaJiangGameLayer::OnMj_Eat_Select_Eat_Data_List(int claimedTile, const std::vector<int>& run) {
    OnMenuItemChi_Action(claimedTile, run);
}

void SMaJiangGameLayer::OnMj_Eat_Select_Event_Cancel() {
    pEatSelectLayer->setVisible(false);
    RefreshDDZGameMenuShow(true);
}

void SMaJiangGameLayer::OnMenuItemChi_Action(int claimedTile, TileIds run) {
    CMD_MJ_Client_Chi request{.claimedTile = claimedTile};
    // Copies no more than the request's array can hold; a shorter run leaves the remaining entries
    // at their initial value.
    std::copy_n(run.begin(), std::min(run.size(), std::size(request.run)), request.run);
    sendClaim(request);
}

// ---- The room

void SMaJiangGameLayer::OnMenuItemReady() {
    sendAction(ActionKind::Ready, CMD_MJ_Client_Ready);
}

void SMaJiangGameLayer::OnMenuItemCancelTouguan() {
    pTuoguanMenu->setVisible(false);
    // Sent without being recorded, so the timer does not repeat it.
    send(CMD_MJ_Client_Cancel_Tuoguan);
}

void SMaJiangGameLayer::OnConfirmOkCancel(int confirmed, unsigned long kind) {
    if (!confirmed) return;
    // Only kLeaveRoom tells the game about leaving. Any other confirmed question just leaves the
    // table after the short delay, and a refusal does nothing.
    if (kind == kLeaveRoom) send(CMD_MJ_Client_Leave_Room);
    leaveAfter(0.1);
}

void SMaJiangGameLayer::OnFangZhu_Zhudong_Jiesan_Room_Event() {
    send(CMD_MJ_Client_Fangzhu_Jiesan);
    addChild(ZJHCommonLoadingDlg::node(2, kDissolveWaitSeconds), table_z::kDissolve, ZJHCommonLoadingDlg::kTag);
}
