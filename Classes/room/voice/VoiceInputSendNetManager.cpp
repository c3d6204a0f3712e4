/*
 * Keeps the voice connection logged on as the current player and sorts its packets for the store.
 * A link event sends the logon, and its answer sets the flag that isLoggedOn reports until the
 * connection closes. Other packets go either straight to the store with the mute flag or through a
 * route table to small handlers that check or unpack them first. The store keeps the files; this
 * class keeps the connection and whose logon was sent last.
 */
#include "room/voice/VoiceInputSendNetManager.h"

#include "account/DevuvMJManager.h"
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/records/RoomLogonRecords.h"
#include "account/user/CUserInfoManager.h"
#include "net/CNetWorkOpUtils.h"
#include "net/PacketRoutes.h"
#include "room/voice/VideoInputManger.h"

namespace {

VideoInputManger& store() {
    return *VideoInputManger::GetInstance();
}

bool isOwnUser(uint32_t userId) {
    return userId == CUserInfoManager::GetInstance()->loggedInUserId();
}

}  // namespace

VoiceInputSendNetManager* VoiceInputSendNetManager::GetInstance() {
    static VoiceInputSendNetManager instance;
    return &instance;
}

VoiceInputSendNetManager::VoiceInputSendNetManager() {
    // Events reach this object only after the first GetInstance call, since registering happens
    // here.
    CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
}

void VoiceInputSendNetManager::EnsureConnectFindServer() {
    std::string host;
    int port = 0;
    ZJHUserInfoLogicManager::GetInstance()->Find_MaJiang_Yuyin_Sevice_Ip_Port(host, port);
    connection_.ensureConnected(host, port);
    // Logging out leaves this connection open, and the next player must not speak and listen as the last one.
    if (bLogonSuccess && !isOwnUser(logonUserId_)) OnTCPLinkEvent();
}

bool VoiceInputSendNetManager::SendData(CMD_Command command, ByteView payload) {
    return CNetWorkOpUtils::GetInstance()->SendData(connection_.id(), command, payload);
}

int VoiceInputSendNetManager::OnNetWorkEvent(const NetWorkEventData& event) {
    // The sink hears of other connections too; their events are passed over with the same return
    // value.
    if (event.nServiceID != connection_.id()) return 1;
    switch (event.nEventType) {
        case TCP_EVENT_LINK: OnTCPLinkEvent(); break;
        case TCP_EVENT_READ: OnTCPReadEvent(event); break;
        case TCP_EVENT_SHUT: OnTCPCloseEvent(); break;
    }
    return 1;
}

void VoiceInputSendNetManager::OnTCPLinkEvent() {
    logonUserId_ = CUserInfoManager::GetInstance()->loggedInUserId();
    DevuvMJManager::logOnTo(connection_.id());
}

void VoiceInputSendNetManager::OnTCPReadEvent(const NetWorkEventData& event) {
    if (event.command() == CMD_Jiumo_Logon_Success::kCommand) return On_MJ_GAME_Jiumo_Game_Service_INFO();
    On_MJ_Yuyin_Chat_Game(event);
}

void VoiceInputSendNetManager::On_MJ_Yuyin_Chat_Game(const NetWorkEventData& event) {
    using Self = VoiceInputSendNetManager;
    // Handlers that take a record get their command from its type. Those that take raw bytes have
    // no such type, so their command is named.
    static constexpr PacketRoute<Self> kRoutes[] = {
        route<&Self::onTransferStart>(),
        route<&Self::onPiece>(CMD_MJ_Yuyin_Piece::kCommand),
        route<&Self::onPieceTaken>(),
        route<&Self::onError>(CMD_MJ_Yuyin_Error::kCommand),
    };
    // These two bypass the table because the store wants the whole event and the mute setting, not
    // just a payload.
    if (event.command() == CMD_MJ_Yuyin_File_End::kCommand) {
        store().OnRead_Yuyin_FileBuf_End_Msg(event, nMuted != 0);
    } else if (event.command() == CMD_MJ_Yuyin_Delivered::kCommand) {
        store().OnRead_Yuyin_Send_To_Ohter_Finished_Msg(event, nMuted != 0);
    } else {
        dispatchPacket(*this, kRoutes, event.command(), event.payload());
    }
}

void VoiceInputSendNetManager::onTransferStart(const CMD_MJ_Yuyin_Transfer_Start& start) {
    // One command serves both directions, and the sender tells them apart. For the player's own
    // message it asks for the file: offset 0 and length 0 mean that the service has nothing yet,
    // so the first piece goes out.
    if (!isOwnUser(start.message.sender)) return store().OnReadedServerGameAudioFile_Start(start.message);
    store().OnPerPeaceDataRecvResponse(start.message, connection_.id(), 0, 0);
}

void VoiceInputSendNetManager::onPiece(ByteView payload) {
    // A piece whose length does not fit its payload is dropped. The data is a view into the
    // payload and is valid no longer than that.
    if (const auto piece = VoicePiece::read(payload)) store().OnReadedServerGameAudioFile_Peace_Buf_Data(*piece);
}

void VoiceInputSendNetManager::onPieceTaken(const CMD_MJ_Yuyin_Piece_Ack& taken) {
    // With offset 2048 and length 2048 taken, the next piece starts at byte 4096.
    store().OnPerPeaceDataRecvResponse(taken.message, connection_.id(), taken.offset, taken.length);
}

void VoiceInputSendNetManager::onError(ByteView payload) {
    // Anything under the full 56 bytes is dropped. The text starts at byte 4 and is read to the
    // end of the payload, so a 100-byte payload yields up to 96 bytes rather than 52.
    if (payload.size() < sizeof(CMD_MJ_Yuyin_Error)) return;
    PayloadReader reader(payload.subspan(offsetof(CMD_MJ_Yuyin_Error, text)));
    store().OnYuyin_Server_Response_Error_Send(reader.readText(reader.remaining()));
}
