#pragma once

#include "account/KeptConnection.h"
#include "net/INetWorkEventSink.h"
#include "room/voice/VoiceRecords.h"

/// Owns the connection to the voice service, logs on whenever it comes up and hands its packets to `VideoInputManger`.
/// The table scene reconnects it. Engine thread only.
class VoiceInputSendNetManager final : public INetWorkEventSink {
public:
    static VoiceInputSendNetManager* GetInstance();

    /// Connects to the address that the hall logon brought. Safe to call at any time.
    void EnsureConnectFindServer();
    /// Changes over to another connection and closes the old one.
    void SetActiveGameSeviceTCPID(int id) { connection_.changeTo(id); }
    bool isLoggedOn() const { return bLogonSuccess; }
    /// False while not connected.
    bool SendData(CMD_Command command, ByteView payload);

    int OnNetWorkEvent(const NetWorkEventData& event) override;

    /// Not 0: voice messages are not played. It outlasts the table.
    int nMuted = 0;

private:
    VoiceInputSendNetManager();

    void OnTCPLinkEvent();
    void OnTCPReadEvent(const NetWorkEventData& event);
    void OnTCPCloseEvent() { bLogonSuccess = false; }
    /// The answer to the logon.
    void On_MJ_GAME_Jiumo_Game_Service_INFO() { bLogonSuccess = true; }
    /// A packet of the voice (yuyin) protocol.
    void On_MJ_Yuyin_Chat_Game(const NetWorkEventData& event);
    void onTransferStart(const CMD_MJ_Yuyin_Transfer_Start& start);
    void onPiece(ByteView payload);
    void onPieceTaken(const CMD_MJ_Yuyin_Piece_Ack& taken);
    void onError(ByteView payload);

    KeptConnection connection_;
    bool bLogonSuccess = false;
    uint32_t logonUserId_ = 0;  ///< Whose logon was sent last.
};
