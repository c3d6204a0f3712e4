// The link to the game service: its pump, and the way back after losing it.

#include "account/records/RoomLogonRecords.h"
#include "account/user/CUserInfoManager.h"
#include "app/ZJHGLobalData.h"
#include "net/CNetWorkOpUtils.h"
#include "room/overlays/DuanxianChongLianLayer.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"

namespace {

constexpr int kGiveUpSeconds = 200;
constexpr int kStalledSeconds = 6;
constexpr float kRetrySeconds = 1;

CNetWorkOpUtils& network() {
    return *CNetWorkOpUtils::GetInstance();
}

}  // namespace

void SMaJiangGameLayer::InitTCPNetWorks() {
    nGameServiceID = network().FindServiceIdByIPPort(strServerIP, nServerPort, true);
    network().RegeistNetWorkEventSink(this);
    network().Connect(nGameServiceID);
    const auto pump = [this] { NetEventPool(); };
    schedule("pump", CNetWorkOpUtils::kPumpInterval, pump, CNetWorkOpUtils::kFirstPumpDelay);

    // The entry screen gives the table model only the model's part of what it hears: without the table anew, a claim,
    // discard or hand end made during the hand-over would stay missing from a running hand.
    if (isHandInPlay()) PostReLoginRoomRequest();
}

void SMaJiangGameLayer::NetEventPool() {
    network().NetEventPoolMsg();
    DownloadFileInfoManager::GetInstance()->EventMsgLoop();
    pumpVoiceEvents();
}

int SMaJiangGameLayer::OnNetWorkEvent(const NetWorkEventData& event) {
    if (event.nServiceID != nGameServiceID) return 0;
    switch (event.nEventType) {
        case TCP_EVENT_LINK: OnTCPLinkEvent(); break;
        case TCP_EVENT_READ: OnTCPReadEvent(event); break;
        case TCP_EVENT_SHUT: OnTCPCloseEvent(); break;
    }
    return 1;
}

void SMaJiangGameLayer::OnTCPLinkEvent() {
    PostReLoginRoomRequest();
    bConnected = true;
}

void SMaJiangGameLayer::OnTCPReadEvent(const NetWorkEventData& event) {
    stBtnPostData.noteReceived(ZJHGLobalData::GetMyRavariTickCount());
    switch (event.nMainCmd) {
        case kMainTable: OnGameTableInfo(event); break;
        case CMD_MJ_Logon_Failure::kCommand.main: OnMainLogOnReadEvent(event); break;
        case kMainRoomService: OnGameJiumo_Game_Service(event); break;
        case kMainGamePlay: OnGamePlayLogicInfo(event); break;
    }
}

/// A failed connect ends here too, so the attempts follow one another until the scene gives up.
void SMaJiangGameLayer::OnTCPCloseEvent() {
    const int64_t now = ZJHGLobalData::GetTickCountSec();
    bConnected = false;
    if (nDisconnectSec == 0) nDisconnectSec = now;
    removeChildByTag(table_tag::kReconnecting);
    // Else the action awaiting its answer is sent again on the next link, before the table that shows whether the
    // server took it, and may land on a later turn.
    stBtnPostData.ResetData();

    if (now - nDisconnectSec > kGiveUpSeconds) {
        showCentreTip("服务器连接失败,请稍后再试", 2);
        leaveAfter(2);
        return;
    }
    addPopUp(DuanxianChongLianLayer::create(), table_z::kReconnecting, table_tag::kReconnecting);
    SetDelayConnectServer(nGameServiceID, kRetrySeconds);
}

void SMaJiangGameLayer::SetDelayConnectServer(int connectionId, float seconds) {
    nReconnectServiceID = connectionId;
    scheduleOnce("reconnect", seconds, [this] { ConnectServerDelay(); });
}

void SMaJiangGameLayer::ConnectServerDelay() {
    network().Connect(nReconnectServiceID);
}

/// For a link that came back without the table following it.
void SMaJiangGameLayer::Check_Tcp_Need_Reconnect() {
    const int64_t now = ZJHGLobalData::GetTickCountSec();
    if (nDisconnectSec == 0 || now - std::max(nDisconnectSec, nLastReconnectSec) <= kStalledSeconds) return;
    network().Connect(nGameServiceID);
    PostLoginGameServerRequest();
    PostReLoginRoomRequest();
    nLastReconnectSec = now;
}

/// On the scene's own connection, which need not be the room-service manager's current one.
void SMaJiangGameLayer::PostLoginGameServerRequest() {
    CMD_Jiumo_Logon logon;
    logon.userId = ownUserId();
    if (const CLoginedUserInfo* user = CUserInfoManager::GetInstance()->GetLoginedUser()) {
        logon.password.assign(user->GetPassWord());
    }
    logon.deviceId.assign(ZJHGLobalData::GetInstace()->GetDEviceID());
    network().Send(nGameServiceID, logon);
}

void SMaJiangGameLayer::PostReLoginRoomRequest() {
    network().Send(nGameServiceID, CMD_Jiumo_Query_Table{.userId = ownUserId()});
}

void SMaJiangGameLayer::send(CMD_Command command, ByteView payload) {
    network().SendData(nGameServiceID, command, payload);
}
