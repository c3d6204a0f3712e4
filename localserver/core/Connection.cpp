/*
 * Carries framed packets over a socket without waiting for it. Outgoing bytes gather in an outbox
 * that is written at once when it was empty, and otherwise by a later `flush`. `receive` reads one
 * chunk, and the assembler hands over the packets in it. A null socket means closed, and sending
 * or receiving then does nothing.
 */
#include "localserver/core/Connection.h"

#include <netinet/tcp.h>

namespace localserver {
namespace {

constexpr size_t kReadSize = 64 << 10;
constexpr size_t kMaxOutboxSize = 4 << 20;

bool worthRetrying() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

Connection::Connection(std::unique_ptr<SocketHandle> socket)
    : socket_(std::move(socket)), peerAddress_(socket_->peerAddress()), peerPort_(socket_->peerPort()) {
    socket_->setOption(IPPROTO_TCP, TCP_NODELAY, 1);
}

void Connection::send(CMD_Command command, ByteView payload) {
    Bytes packet;
    if (appendPacket(packet, command, payload)) sendRaw(packet);
}

void Connection::sendRaw(ByteView bytes) {
    if (!isOpen()) return;
    if (outbox_.size() + bytes.size() > kMaxOutboxSize) return close();
    // Bytes already waiting mean that the last write did not take everything, so this call only
    // queues behind them.
    const bool blocked = hasUnsentBytes();
    outbox_.insert(outbox_.end(), bytes.begin(), bytes.end());
    bytesSent_ += bytes.size();
    if (!blocked) flush();
}

void Connection::flush() {
    if (!hasUnsentBytes()) return;
    const ssize_t written = ::send(descriptor(), outbox_.data(), outbox_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (written >= 0) {
        outbox_.erase(outbox_.begin(), outbox_.begin() + written);
    } else if (!worthRetrying()) {
        outbox_.clear();  // The peer has gone. What it sent before is still to be read, and `receive` then closes.
    }
}

void Connection::receive(const Receiver& receiver) {
    if (!isOpen()) return;
    uint8_t buffer[kReadSize];
    const ssize_t count = recv(descriptor(), buffer, sizeof buffer, MSG_DONTWAIT);
    if (count < 0 && worthRetrying()) return;
    if (count <= 0) return close();

    bytesReceived_ += count;
    const auto deliver = [&](CMD_Command command, ByteView payload) {
        if (command == kHeartbeat && answersHeartbeats_) {
            onHeartbeat();
        } else {
            receiver(command, payload);
        }
        // The receiver may close the connection while it handles a packet, so the assembler is
        // told after each one.
        return isOpen();
    };
    if (!assembler_.feed({buffer, static_cast<size_t>(count)}, deliver)) close();
}

void Connection::close() {
    // A last try, made while the descriptor still exists; what the socket does not take now is
    // lost.
    flush();
    outbox_.clear();
    socket_.reset();
}

// The game answers every heartbeat, our answer included. Answering that too would never end.
void Connection::onHeartbeat() {
    // The first heartbeat turns the flag on and is answered, the second is taken for the echo and
    // turns it off, and the third is answered again.
    awaitsEcho_ = !awaitsEcho_;
    if (awaitsEcho_) send(kHeartbeat);
}

}  // namespace localserver
