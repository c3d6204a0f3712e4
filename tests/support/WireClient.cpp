/*
 * Connects to a server port as one more player and keeps its traffic in step with the server. The
 * clients register in one shared list, because a packet from one can make the server write to
 * another. Reading a log leads to collect(), which serves until every listed client has caught up
 * with its session; logging on sends one packet and takes its answer from the log.
 */
#include "tests/support/WireClient.h"

#include <gtest/gtest.h>

#include "account/records/RoomLogonRecords.h"
#include "tests/support/Network.h"

using namespace localserver;

namespace {

std::vector<WireClient*> clients;

std::unique_ptr<SocketHandle> connectTo(const Server& server, Port port) {
    auto socket = std::make_unique<SocketHandle>(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    EXPECT_TRUE(socket->connectTo(server.options().address, static_cast<int>(port)));
    return socket;
}

}  // namespace

WireClient::WireClient(Server& server, Port port)
    : Connection(connectTo(server, port)), server_(server), port_(port), ownPort_(localPort()) {
    clients.push_back(this);
}

WireClient::~WireClient() {
    std::erase(clients, this);
}

User& WireClient::logOnAs(const std::string& nickname, const std::string& account) {
    User& user = server_.users().findOrAdd(account.empty() ? "test:" + nickname : account);
    user.nickname = nickname;
    // A user who already has a password keeps it, so a second logon under the same account still
    // matches.
    if (user.password.empty()) user.password = randomSecret(16);
    return logOnAs(user);
}

User& WireClient::logOnAs(User& user) {
    CMD_Jiumo_Logon logon;
    logon.userId = user.id;
    logon.password.assign(user.password);
    send(logon);
    EXPECT_TRUE(take(CMD_Jiumo_Logon_Success::kCommand));
    return user;
}

bool WireClient::isConnected() {
    collect();
    return isOpen();
}

void WireClient::collect() {
    const auto allCaughtUp = [] {
        settleNetwork();
        bool caughtUp = true;
        // &= doesn't short-circuit, so each round lets every client flush and read even after one
        // has proved to be behind.
        for (WireClient* client : clients) caughtUp &= client->catchUp();
        return caughtUp;
    };
    EXPECT_TRUE(serveUntil(allCaughtUp));
}

bool WireClient::catchUp() {
    flush();
    receive([this](CMD_Command command, ByteView payload) { record(command, payload); });
    for (const Session& session : server_.sessions()) {
        // Other clients may use the same service port, so the session is found by both ports.
        if (session.port() != port_ || session.peerPort() != ownPort_) continue;
        return isOpen() && session.bytesReceived() == bytesSent() && session.bytesSent() == bytesReceived();
    }
    // Without a session, only a closed socket counts as caught up; an open one may still be
    // waiting to be accepted.
    return !isOpen();
}
