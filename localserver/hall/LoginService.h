#pragma once

#include "account/records/LoginRecords.h"
#include "account/records/RoomLogonRecords.h"
#include "localserver/core/Server.h"

namespace localserver {

/// The logons of all three ports. The hall's logon issues a password, which every later one must bring.
class LoginService {
public:
    explicit LoginService(Server& server);

private:
    void onQueryLoginType(Session& session, const CMD_GP_QueryLoginType&);
    void onWeChatLogon(Session& session, const CMD_GP_LogonThirdPlatform& logon);
    void onGuestLogon(Session& session, const CMD_GP_LogonByDevice& logon);
    void onRepeatedLogon(Session& session, const CMD_GP_LogonByUserID& logon);
    /// The room service and the voice service.
    void onServiceLogon(Session& session, const CMD_Jiumo_Logon& logon);

    /// Null, after a refusal, when the client names nobody or there is no room for a newcomer.
    User* enrol(Session& session, const std::string& kind, const std::string& identity);
    void accept(Session& session, User& user);
    void sendAddresses(Session& session);

    Server& server_;
};

}  // namespace localserver
