#pragma once

#include <memory>

#include "net/SocketHandle.h"

namespace localserver {

/// True for a dotted address in 127.0.0.0/8.
bool isLoopback(const std::string& address);

/// A listening socket on loopback. It never blocks.
class Listener {
public:
    /// Port 0 stands for any free one. Throws std::system_error.
    Listener(const std::string& address, int port);

    int descriptor() const { return socket_.descriptor(); }
    int port() const { return socket_.localPort(); }
    /// Null when nobody is waiting.
    std::unique_ptr<SocketHandle> accept() const;

private:
    SocketHandle socket_;
};

}  // namespace localserver
