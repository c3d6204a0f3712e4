#pragma once

#include "localserver/core/Server.h"
#include "tests/support/PacketLog.h"

/// Another player's connection to the test's `InProcessServer`, spoken packet by packet. Whenever its log is read,
/// the server has dealt with all that any such client has sent, and the answers are in.
class WireClient : public PacketLog, public localserver::Connection {
public:
    WireClient(localserver::Server& server, localserver::Port port);
    ~WireClient();

    /// Logs on to the room or voice service as a user of that name, who is made when new. The account is the
    /// user's key in the server's store; the nickname gives one when it is left out.
    localserver::User& logOnAs(const std::string& nickname, const std::string& account = "");
    localserver::User& logOnAs(localserver::User& user);
    /// False once the server has closed it.
    bool isConnected();

private:
    void collect() override;
    bool catchUp();

    localserver::Server& server_;
    const localserver::Port port_;
    const int ownPort_;
};
