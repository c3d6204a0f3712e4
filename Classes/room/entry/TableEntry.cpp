/*
 * Carries a screen from its request for a seat to the table scene. start() sets the pump timer,
 * registers the object as a sink and connects; events then come in through OnNetWorkEvent, which
 * sorts packets by main command into room replies, routed here, and table or play packets, passed
 * on to the table model. The seated reply starts a one-second wait, after which the same
 * connection is handed over by its id.
 */
#include "room/entry/TableEntry.h"

#include "account/DevuvMJManager.h"
#include "account/records/RoomLogonRecords.h"
#include "app/SceneRoutes.h"
#include "mahjong/model/MJGamePlayRoomMsgManager.h"
#include "mahjong/model/MJNetGamePlayLogic.h"
#include "mahjong/records/TableRecords.h"
#include "net/CNetWorkOpUtils.h"
#include "net/PacketRoutes.h"

namespace {

constexpr char kPumpTimer[] = "pump";
constexpr double kHandOverDelay = 1.0;

}  // namespace

void TableEntry::start() {
    screen_.schedule(kPumpTimer, CNetWorkOpUtils::kPumpInterval, &NetEventPool, CNetWorkOpUtils::kFirstPumpDelay);
    CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
    connectionId_ = connectToRoomService();
    if (connectionId_ > 0) {
        sendRequest();
    } else {
        // Without an address nothing would ever answer, and a creation, which ignores the back key, would spin forever.
        OnTCPCloseEvent();
    }
}

// Runs at the hand-over and again when a room-entry layer exits, so both calls must bear being
// repeated.
void TableEntry::stopListening() {
    screen_.unschedule(kPumpTimer);
    CNetWorkOpUtils::GetInstance()->UnRegeistNetWorkEventSink(this);
}

int TableEntry::connectToRoomService() {
    DevuvMJManager::GetInstance()->EnsureConnectFindServer();
    return DevuvMJManager::GetInstance()->GetCurDevuvGameSeviceID();
}

void TableEntry::NetEventPool() {
    CNetWorkOpUtils::GetInstance()->NetEventPoolMsg();
}

// Returns 0 for an event of another connection, and 1 for one of this connection even when its
// type or main command has no case here.
int TableEntry::OnNetWorkEvent(const NetWorkEventData& event) {
    if (event.nServiceID != connectionId_) return 0;
    switch (event.nEventType) {
        case TCP_EVENT_LINK: OnTCPLinkEvent(); break;
        case TCP_EVENT_READ: OnTCPReadEvent(event); break;
        case TCP_EVENT_SHUT: OnTCPCloseEvent(); break;
    }
    return 1;
}

void TableEntry::OnTCPReadEvent(const NetWorkEventData& event) {
    switch (event.nMainCmd) {
        case kMainRoomService: On_Jiumo_Game_Service_Info(event); break;
        case kMainTable: OnGameTableInfo(event); break;
        case kMainGamePlay: OnGamePlayInfo(event); break;
    }
}

void TableEntry::OnGameTableInfo(const NetWorkEventData& event) {
    MJNetGamePlayLogic::GetInstance()->OnGameTableInfo(event);
}

void TableEntry::OnGamePlayInfo(const NetWorkEventData& event) {
    MJNetGamePlayLogic::GetInstance()->OnGamePlayInfo(event);
}

void TableEntry::On_Jiumo_Game_Service_Info(const NetWorkEventData& event) {
    using Room = CMD_Jiumo_Action_Create_Room_Success;
    // Creating and entering share a handler, so namedRoomNumber_ keeps the number from whichever
    // reply came last. The seated reply is handled here too: an overrider that fails to pass its
    // events on would never reach the table.
    static constexpr PacketRoute<TableEntry> kRoutes[] = {
        route<&TableEntry::sendRequest>(CMD_Jiumo_Logon_Success::kCommand),
        route<&TableEntry::OnServerCreateRoomActionResponseSuccess>(Room::kCreated),
        route<&TableEntry::OnServerCreateRoomActionResponseSuccess>(Room::kEntered),
        route<&TableEntry::onGameplayCount>(),
        route<&TableEntry::FD_ChangeToGamePlayRoom>(CMD_Jiumo_Seated::kCommand),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void TableEntry::OnServerCreateRoomActionResponseSuccess(const CMD_Jiumo_Action_Create_Room_Success& room) {
    namedRoomNumber_ = room.roomNumber.str();
    MJNetGamePlayLogic::GetInstance()->SetDevuvRoomBasicInfo(room.creatorUserId, namedRoomNumber_);
}

void TableEntry::onGameplayCount(const CMD_Jiumo_Gameplay_Count& count) {
    MJNetGamePlayLogic::GetInstance()->SetReadedDevuvChangeTableGameplayCountInfo(count.totalHands, count.playedHands);
}

void TableEntry::FD_ChangeToGamePlayRoom() {
    DevuvMJManager::GetInstance()->SetCurrentInMJGameTable(true);
    // exchange returns the old value, false the first time and true afterwards, so a repeated
    // seated reply does not schedule a second hand-over.
    if (std::exchange(seated_, true)) return;
    screen_.scheduleOnce("hand-over", kHandOverDelay, [this] { ChangeToGamePlayRoomLayer(); });
}

void TableEntry::ChangeToGamePlayRoomLayer() {
    // Unhooked before the table scene opens, so that this screen no longer acts on packets meant
    // for it. The connection is not closed, as its id is passed on next.
    stopListening();
    MJGamePlayRoomMsgManager::GetInstance()->SetGamePlayTcpSocketID(connectionId_);
    std::string host;
    int port = 0;
    CNetWorkOpUtils::GetInstance()->GetTCPConnectionIpPortInfoById(connectionId_, host, port);
    // Set before the route opens, so code that runs during the scene change already sees
    // hasEntered() as true.
    entered_ = true;
    routes::openTable(host, port, roomNumber());
}
