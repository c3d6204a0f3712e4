/*
 * Opens a non-blocking IPv4 listening socket on a loopback address and hands out each accepted
 * connection as an owned handle.
 */
#include "localserver/core/Listener.h"

#include <system_error>

namespace localserver {

bool isLoopback(const std::string& address) {
    in_addr parsed{};
    return inet_pton(AF_INET, address.c_str(), &parsed) == 1 && ntohl(parsed.s_addr) >> 24 == IN_LOOPBACKNET;
}

Listener::Listener(const std::string& address, int port)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    const std::string name = address + ":" + std::to_string(port);
    if (!isLoopback(address)) throw std::system_error(std::make_error_code(std::errc::address_not_available), name);
    if (!socket_.bindTo(address, port) || listen(descriptor(), SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), name);
    }
}

std::unique_ptr<SocketHandle> Listener::accept() const {
    // Returns at once only because the listening socket has SOCK_NONBLOCK, a flag that accept4
    // does not pass on.
    const int accepted = accept4(descriptor(), nullptr, nullptr, SOCK_CLOEXEC);
    return accepted < 0 ? nullptr : std::make_unique<SocketHandle>(accepted);
}

}  // namespace localserver
