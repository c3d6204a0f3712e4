#pragma once

// Standard library and POSIX only: the local server shares it.

#include <arpa/inet.h>
#include <unistd.h>

#include <string>

/// Owns a socket's descriptor.
class SocketHandle {
public:
    explicit SocketHandle(int descriptor) : descriptor_(descriptor) {}
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    ~SocketHandle() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int descriptor() const { return descriptor_; }

    template <class Value>
    bool setOption(int level, int option, const Value& value) const {
        return setsockopt(descriptor_, level, option, &value, sizeof value) == 0;
    }

    bool connectTo(const std::string& dottedAddress, int port) const { return callWith(connect, dottedAddress, port); }
    /// Takes the port even while closed connections linger on it.
    bool bindTo(const std::string& dottedAddress, int port) const {
        return setOption(SOL_SOCKET, SO_REUSEADDR, 1) && callWith(bind, dottedAddress, port);
    }

    int localPort() const { return ntohs(ask(getsockname).sin_port); }
    int peerPort() const { return ntohs(ask(getpeername).sin_port); }
    std::string peerAddress() const {
        const in_addr address = ask(getpeername).sin_addr;
        char text[INET_ADDRSTRLEN];
        return inet_ntop(AF_INET, &address, text, sizeof text);
    }

private:
    bool callWith(int (*call)(int, const sockaddr*, socklen_t), const std::string& dottedAddress, int port) const {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        return inet_pton(AF_INET, dottedAddress.c_str(), &address.sin_addr) == 1 &&
               call(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    sockaddr_in ask(int (*call)(int, sockaddr*, socklen_t*)) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        call(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
        return address;
    }

    int descriptor_;
};
