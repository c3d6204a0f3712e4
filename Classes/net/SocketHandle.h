#pragma once

// Standard library and POSIX only: the local server shares it.

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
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
        // Taken before the call: the wait after a signal gets only what is left of the time-out, not another one.
        const auto deadline = sendDeadline();
        // A signal stops a connect on a socket with a time-out and is not restarted, but the connect goes on.
        return callWith(connect, dottedAddress, port) || (errno == EINTR && finishConnect(deadline));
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
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    /// When the send time-out of a call begun now runs out; none when the socket has no time-out.
    Deadline sendDeadline() const {
        using namespace std::chrono;
        const auto timeout = getOption(SOL_SOCKET, SO_SNDTIMEO, timeval{});
        const auto allowed = seconds(timeout.tv_sec) + microseconds(timeout.tv_usec);
        if (allowed == allowed.zero()) return std::nullopt;
        return steady_clock::now() + allowed;
    }
    /// Waits for a connect in progress to end, until the deadline. True when it connected.
    bool finishConnect(Deadline deadline) const {
        using namespace std::chrono;
        pollfd wanted{descriptor_, POLLOUT, 0};
        int ready = 0;
        do {
            const milliseconds left = deadline ? ceil<milliseconds>(*deadline - steady_clock::now()) : milliseconds(-1);
            ready = poll(&wanted, 1, static_cast<int>(deadline ? std::max<int64_t>(0, left.count()) : -1));
        } while (ready < 0 && errno == EINTR);
        return ready == 1 && getOption(SOL_SOCKET, SO_ERROR, -1) == 0;
    }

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
