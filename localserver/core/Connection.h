#pragma once

#include <functional>
#include <memory>

#include "net/Framing.h"
#include "net/SocketHandle.h"

namespace localserver {

/// One end of a framed connection. It never blocks, and it keeps the heartbeat to itself.
class Connection {
public:
    using Receiver = std::function<void(CMD_Command, ByteView)>;

    /// `socket` is connected.
    explicit Connection(std::unique_ptr<SocketHandle> socket);

    /// A payload that is too long is dropped. A peer that does not read what it is sent gets closed.
    void send(CMD_Command command, ByteView payload = {});
    /// A record under its own command, followed by `tail`.
    template <class Record>
    void send(const Record& record, ByteView tail = {}) requires requires {
        Record::kCommand;
    }
    {
        Bytes payload(tail.begin(), tail.end());
        if constexpr (!std::is_empty_v<Record>) {
            const ByteView head = bytesOf(record);
            payload.insert(payload.begin(), head.begin(), head.end());
        }
        send(Record::kCommand, payload);
    }
    /// Bytes as they are, without a header.
    void sendRaw(ByteView bytes);

    /// Reads once and hands over the packets that this completes. Closes at the end of the stream or a bad header.
    void receive(const Receiver& receiver);
    /// Writes as much of what is waiting as the socket takes.
    void flush();
    void close();

    bool isOpen() const { return socket_ != nullptr; }
    int descriptor() const { return socket_ ? socket_->descriptor() : -1; }
    bool hasUnsentBytes() const { return !outbox_.empty(); }
    const std::string& peerAddress() const { return peerAddress_; }
    int peerPort() const { return peerPort_; }
    int localPort() const { return socket_ ? socket_->localPort() : 0; }
    uint64_t bytesSent() const { return bytesSent_; }
    uint64_t bytesReceived() const { return bytesReceived_; }

    /// When off, heartbeats are handed over like any other packet.
    void setAnswersHeartbeats(bool answers) { answersHeartbeats_ = answers; }

private:
    void onHeartbeat();

    std::unique_ptr<SocketHandle> socket_;
    std::string peerAddress_;
    int peerPort_;
    PacketAssembler assembler_;
    Bytes outbox_;
    uint64_t bytesSent_ = 0;  ///< Those still in the outbox too.
    uint64_t bytesReceived_ = 0;
    bool answersHeartbeats_ = true;
    bool awaitsEcho_ = false;
};

/// A text as the tail of a record.
inline ByteView textBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace localserver
