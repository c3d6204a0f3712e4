#pragma once

// How packets are written to a byte stream and cut out of it. Standard library only: the local server shares it.

#include <array>

#include "net/Wire.h"

/// The header before every payload.
struct CMD_Head {
    static constexpr uint8_t kTag = 0x66;

    uint8_t tag = kTag;
    uint8_t reserved = 0;
    uint16_t totalLength = 0;  ///< Header included.
    CMD_Command command;
};
WIRE_SIZE(CMD_Head, 8);
WIRE_OFFSET(CMD_Head, totalLength, 2);
WIRE_OFFSET(CMD_Head, command, 4);

constexpr size_t kMaxPacketSize = sizeof(CMD_Head) + kMaxPayloadSize;

/// No payload; sent in both directions.
constexpr CMD_Command kHeartbeat{0, 1};

/// False, with nothing written, for a payload that is too long.
inline bool appendPacket(Bytes& stream, CMD_Command command, ByteView payload) {
    if (payload.size() > kMaxPayloadSize) return false;
    const CMD_Head head{.totalLength = static_cast<uint16_t>(sizeof(CMD_Head) + payload.size()), .command = command};
    for (const ByteView part : {bytesOf(head), payload}) stream.insert(stream.end(), part.begin(), part.end());
    return true;
}

/// Cuts a stream into packets, however it was split on the way.
class PacketAssembler {
public:
    /// Calls `bool deliver(CMD_Command, ByteView)` for each packet that `input` completes. False when a header is bad
    /// or `deliver` returned false: the stream is of no further use.
    template <class Deliver>
    bool feed(ByteView input, Deliver&& deliver) {
        while (!input.empty()) {
            const size_t count = std::min(input.size(), buffer_.size() - used_);
            std::memcpy(buffer_.data() + used_, input.data(), count);
            used_ += count;
            input = input.subspan(count);
            if (!cutPackets(deliver)) return false;
        }
        return true;
    }

    void reset() { used_ = 0; }

private:
    template <class Deliver>
    bool cutPackets(Deliver& deliver) {
        ByteView rest(buffer_.data(), used_);
        while (const auto head = readRecord<CMD_Head>(rest)) {
            const size_t length = head->totalLength;
            if (head->tag != CMD_Head::kTag || length < sizeof(CMD_Head) || length > kMaxPacketSize) return false;
            if (rest.size() < length) break;
            if (!deliver(head->command, rest.first(length).subspan(sizeof(CMD_Head)))) return false;
            rest = rest.subspan(length);
        }
        // Moved once a buffer, not once a packet, which would be slow for a burst of small ones.
        std::memmove(buffer_.data(), rest.data(), rest.size());
        used_ = rest.size();
        return true;
    }

    std::array<uint8_t, 40960> buffer_{};
    size_t used_ = 0;
};
