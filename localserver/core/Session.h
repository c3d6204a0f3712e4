#pragma once

#include "localserver/core/Connection.h"
#include "localserver/core/UserStore.h"

namespace localserver {

/// The three services that a client connects to.
enum class Port { Hall = 9066, Room = 9067, Voice = 9068 };
constexpr Port kAllPorts[] = {Port::Hall, Port::Room, Port::Voice};

/// A client's connection. It dies soon after it closes: keep the user's id and ask `Server::sessionOf`.
class Session : public Connection {
public:
    Session(std::unique_ptr<SocketHandle> socket, Port port) : Connection(std::move(socket)), port_(port) {}

    Port port() const { return port_; }
    bool isLoggedOn() const { return user_ != nullptr; }
    /// Only when logged on.
    User& user() const { return *user_; }

private:
    friend class Server;

    Port port_;
    User* user_ = nullptr;
};

}  // namespace localserver
