#pragma once

// Standard library and POSIX only: the local server shares it.

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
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
    template <class Value>
    Value getOption(int level, int option, Value unreadable) const {
        Value value{};
        socklen_t size = sizeof value;
        return getsockopt(descriptor_, level, option, &value, &size) == 0 ? value : unreadable;
    }

    /// Blocks, for at most the socket's send time-out when it has one.
    bool connectTo(const std::string& dottedAddress, int port) const {
        // A signal stops a connect on a socket with a time-out and is not restarted, but the connect goes on.
        return callWith(connect, dottedAddress, port) || (errno == EINTR && finishConnect());
    }
    /// Waits for a connect in progress to end. True when it connected.
    bool finishConnect() const {
        using namespace std::chrono;
        const auto timeout = getOption(SOL_SOCKET, SO_SNDTIMEO, timeval{});
        const auto allowed = seconds(timeout.tv_sec) + microseconds(timeout.tv_usec);
        const auto deadline = steady_clock::now() + allowed;
        pollfd wanted{descriptor_, POLLOUT, 0};
        int ready = 0;
        do {
            const auto left = ceil<milliseconds>(deadline - steady_clock::now());
            ready = poll(&wanted, 1, allowed == allowed.zero() ? -1 : std::max<int>(0, left.count()));
        } while (ready < 0 && errno == EINTR);
        return ready == 1 && getOption(SOL_SOCKET, SO_ERROR, -1) == 0;
    }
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
        if (inet_pton(AF_INET, dottedAddress.c_str(), &address.sin_addr) != 1) {
            errno = EINVAL;
            return false;
        }
        return call(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    sockaddr_in ask(int (*call)(int, sockaddr*, socklen_t*)) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        call(descriptor_, reinterpret_cast<sockaddr*>(&address), &size);
        return address;
    }

    int descriptor_;
};
