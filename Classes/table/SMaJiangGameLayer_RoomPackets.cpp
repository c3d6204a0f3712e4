// Who sits at the table (main 4), and what becomes of the room (main 41 and 55).

#include "account/DevuvMJManager.h"
#include "account/records/RoomLogonRecords.h"
#include "app/ZJHGLobalData.h"
#include "mahjong/model/MJNetGamePlayLogic.h"
#include "net/PacketRoutes.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"

namespace {

using Scene = SMaJiangGameLayer;

MJNetTableInfo* findTable(int roomIndex, int tableId) {
    return MJNetGamePlayLogic::GetInstance()->FindNetTable(roomIndex, tableId, false);
}

}  // namespace

// ---- Main 4

void SMaJiangGameLayer::OnGameTableInfo(const NetWorkEventData& event) {
    if (!workingTable()) return;
    static constexpr PacketRoute<Scene> kRoutes[] = {
        route<&Scene::onEnterTable>(),  route<&Scene::onUser>(),
        route<&Scene::onUserLeft>(),    route<&Scene::onUserStatus>(),
        route<&Scene::onRoomOptions>(), route<&Scene::onEnterEnd>(CMD_MJ_GameTable_Enter_End::kCommand),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void SMaJiangGameLayer::onEnterTable(const MJ_GameTable_EnterTableInfo& record) {
    MJNetGamePlayLogic* registry = MJNetGamePlayLogic::GetInstance();
    MJNetTableInfo* table = registry->FindNetTable(record.roomIndex, record.tableId, true);
    listenTo(*table);
    table->SetEnterInitInfo(record);
    registry->SetSelfEnterRoomTableChairInfo(record.roomIndex, record.tableId, record.ownChair);
    OnUserEnterTableInfoStart(table);
    pNetTable->RefreshNetChairUserLayers();
    // A vote that ended while the link was down would leave its dialog up for good; one that runs is announced again.
    closeVote();
}

void SMaJiangGameLayer::onUser(const MJ_GameTable_USerItemInfo& record) {
    onRefreshUserInfo(record);
    pNetTable->RefreshNetChairUserLayers();
}

void SMaJiangGameLayer::onRefreshUserInfo(const MJ_GameTable_USerItemInfo& record) {
    if (MJNetTableInfo* table = findTable(record.roomIndex, record.tableId)) table->OnReadUserItemInfo(record);
}

void SMaJiangGameLayer::onUserLeft(const CMD_MJ_GameTable_User_Leave& record) {
    if (MJNetTableInfo* table = findTable(record.roomIndex, record.tableId)) {
        table->OnChairUserLeave(record.chair, record.userId);
    }
    pNetTable->RefreshNetChairUserLayers();
}

void SMaJiangGameLayer::onUserStatus(const CMD_MJ_GameTable_User_Status& record) {
    MJNetTableInfo* table = findTable(record.roomIndex, record.tableId);
    if (!table) return;
    const MJNetChairInfo* own = table == pNetTable ? ownSeat() : nullptr;
    const bool wasReady = own && own->getCbStatus() == seat_status::kReady;
    table->OnChairUserStatus(record.chair, record.userId, record.status);
    if (!own || record.status != seat_status::kReady) return;

    if (!wasReady && record.userId == own->getUserID()) table->setTabReadyShow(record.userId, true);
    RefreshDDZGameMenuShow(true);
    SetTimerProgress();
}

void SMaJiangGameLayer::onRoomOptions(const CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response& record) {
    // Into the table being built: another table would otherwise lose the room's rules with the old one.
    workingTable()->OnCreate_Table_Init_Paras_Response(record);
}

void SMaJiangGameLayer::onEnterEnd() {
    OnGameTableAllEnterBasicInfoReaded();
    nDisconnectSec = 0;
    if (Node* overlay = childByTag(table_tag::kReconnecting)) {
        overlay->removeFromParent();
        showCentreTip("网络已经恢复连接", 4);
    }
}

void SMaJiangGameLayer::OnGameTableAllEnterBasicInfoReaded() {
    MJNetTableInfo* previous = pNetTable;
    pNetTable = workingTable();
    pPendingNetTable = nullptr;
    if (previous != pNetTable) {
        // Only the entry screens are told who created the room; without it the creator would lose the dissolve button.
        pNetTable->DevuvRoomBasicInfo(previous->GetCreatorUserID(), strRoomNo);
        MJNetGamePlayLogic::GetInstance()->DeleteTableInfo(previous);
    }
    // Nobody reports a player who left while the link was down; kept, the seat would stay on the table for good.
    pNetTable->dropAbsentPlayers();
    // At every return, not only at another table: a discard whose echo was lost with the link would bar all others.
    allowDiscard();
    // A hand that ended while the link was down would leave its auto-play button and menus standing.
    if (!isHandInPlay()) clearHandAids();
    ReshowGameScenes(false);
    // The hand count went into the table being built, so until now the text showed the old table's.
    RefreshGamplayCountTextInfo();
}

// ---- Main 41 and 55

void SMaJiangGameLayer::OnMainLogOnReadEvent(const NetWorkEventData& event) {
    if (event.command() != CMD_MJ_Logon_Failure::kCommand) return;
    PayloadReader reader(event.payload());
    reader.read<CMD_MJ_Logon_Failure>();
    RealLeaveWithText(reader.readText(reader.remaining()));
}

void SMaJiangGameLayer::OnGameJiumo_Game_Service(const NetWorkEventData& event) {
    static constexpr PacketRoute<Scene> kRoutes[] = {
        route<&Scene::PostReLoginRoomRequest>(CMD_Jiumo_Logon_Success::kCommand),
        route<&Scene::onServiceError>(CMD_Jiumo_Service_Error::kCommand),
        route<&Scene::onHandCount>(),
        route<&Scene::onRoomNamed>(CMD_Jiumo_Action_Create_Room_Success::kCreated),
        route<&Scene::onRoomNamed>(CMD_Jiumo_Action_Create_Room_Success::kEntered),
        route<&Scene::onRoomFinished>(CMD_Jiumo_Table_Closed::kFinished),
        route<&Scene::onRoomTimedOut>(CMD_Jiumo_Table_Closed::kTimedOut),
        route<&Scene::onRoomVotedOut>(CMD_Jiumo_Table_Closed::kVotedOut),
        route<&Scene::onTimeoutWait>(),
        route<&Scene::onRoomDissolved>(),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void SMaJiangGameLayer::onServiceError() {
    showCentreTip("服务器连接失败,房间已断开", 2);
    leaveAfter(2);
}

void SMaJiangGameLayer::onHandCount(const CMD_Jiumo_Gameplay_Count& record) {
    // Into the table being built, as the rules are.
    workingTable()->SetReadedDevuvChangGamePlayCount(record.totalHands, record.playedHands);
    RefreshGamplayCountTextInfo();
}

void SMaJiangGameLayer::onRoomNamed(const CMD_Jiumo_Action_Create_Room_Success& room) {
    // A room entry can be seated by the tail of an answer whose head went to an earlier entry, and hand over no
    // number; without this the table would show "房间号:" with nothing after it for the whole room.
    if (!strRoomNo.empty()) return;
    strRoomNo = room.roomNumber.str();
    showRoomNumber();
}

void SMaJiangGameLayer::onTimeoutWait(const CMD_Jiumo_Wait_Timeout& record) {
    nTimeoutWaitStartSec = ZJHGLobalData::GetTickCountSec();
    nTimeoutWaitSeconds = record.seconds;
    RefreshChaoshiDengDaiTipStr();
}

void SMaJiangGameLayer::onRoomFinished(ByteView payload) {
    if (readListRecord<CMD_Jiumo_Table_Closed>(payload)) markRoomClosed();
}

void SMaJiangGameLayer::onRoomTimedOut(ByteView payload) {
    showClosedRoom(payload, "超时解散!", MJTimeOffLayer::kTimedOut);
}

void SMaJiangGameLayer::onRoomVotedOut(ByteView payload) {
    showClosedRoom(payload, "所有用户一致同意,牌局解散!", MJTimeOffLayer::kVotedOut);
}

void SMaJiangGameLayer::showClosedRoom(ByteView payload, const std::string& tip, int kind) {
    const auto record = readListRecord<CMD_Jiumo_Table_Closed>(payload);
    if (!record) return;
    std::map<int, MJ_Game_Table_GameEnd_Zhanji_Detail_Info> results;
    for (const auto& result : record->items) results.emplace(results.size(), result);

    // At a time-out too: a vote left open, which never closes itself, would stand over the list and its only way out.
    closeVote();
    markRoomClosed();
    showCentreTip(tip, 1.5);
    showTimeOffLayer(results, kind);
}

void SMaJiangGameLayer::onRoomDissolved(const CMD_Jiumo_Dissolve_Done& record) {
    RemoveLoadingDlg();
    markRoomClosed();
    showCentreTip(record.started ? "主动解散房间!" : "游戏未开始,不扣房卡!", 1.5);
    leaveAfter(1);
}

void SMaJiangGameLayer::markRoomClosed() {
    pNetTable->SetReaded_Server_Table_Exit_Jiesan();
    DevuvMJManager::GetInstance()->SetCurrentInMJGameTable(false);
}
