#pragma once

#include "account/KeptConnection.h"
#include "net/INetWorkEventSink.h"

struct CMD_Jiumo_JifenPai_Change;

/// Owns the connection to the room service and logs on whenever it comes up. The screens send their own requests with
/// its id, and reconnect it on their own timers. Engine thread only.
class DevuvMJManager final : public INetWorkEventSink {
public:
    static DevuvMJManager* GetInstance();

    /// The connection id; 0 until the service has been found.
    int GetCurDevuvGameSeviceID() const { return connection_.id(); }
    /// Connects to the address that the hall logon brought. Safe to call at any time.
    void EnsureConnectFindServer();
    /// Changes over to another connection and closes the old one.
    void SetActiveGameSeviceTCPID(int id) { connection_.changeTo(id); }

    /// Sends the logon, as on every link.
    void logOn() { logOnTo(connection_.id()); }
    /// The voice service takes the same logon. Nothing is sent while nobody is logged in.
    static void logOnTo(int connectionId);

    /// Whether the player sits at a table.
    bool Get_IS_MJ_In_Game_Table() const { return seated_; }
    void SetCurrentInMJGameTable(bool seated) { seated_ = seated; }

    /// Asks for the address of a player's picture, which ends up in the user store. False while not connected.
    bool CheckServerReadHeadImgUrlByUserId(uint32_t userId);

    int OnNetWorkEvent(const NetWorkEventData& event) override;

private:
    DevuvMJManager();

    void onLeftTable() { seated_ = false; }
    void onRoomCards(const CMD_Jiumo_JifenPai_Change& change);
    void onHeadImageUrl(ByteView payload);

    KeptConnection connection_;
    bool seated_ = false;
};
