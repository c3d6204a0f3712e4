#pragma once

#include <algorithm>

#include "tests/support/Payload.h"

struct Packet {
    CMD_Command command;
    Payload payload;
};

/// The packets that one end of a test's connection has got, oldest first.
class PacketLog {
public:
    const std::vector<Packet>& packets() {
        collect();
        return packets_;
    }
    /// The payloads under one command.
    std::vector<Payload> received(CMD_Command command) {
        std::vector<Payload> found;
        for (const Packet& packet : packets()) {
            if (packet.command == command) found.push_back(packet.payload);
        }
        return found;
    }
    size_t count(CMD_Command command) { return received(command).size(); }
    /// Takes the oldest packet of that command out of the log.
    std::optional<Payload> take(CMD_Command command) {
        collect();
        const auto found = std::ranges::find(packets_, command, &Packet::command);
        if (found == packets_.end()) return std::nullopt;
        const Payload payload = found->payload;
        packets_.erase(found);
        return payload;
    }
    void forgetPackets() {
        collect();
        packets_.clear();
    }

protected:
    ~PacketLog() = default;

    /// Gets whatever is on its way into the log.
    virtual void collect() = 0;
    void record(CMD_Command command, ByteView payload) { packets_.push_back({command, Payload(payload)}); }

private:
    std::vector<Packet> packets_;
};

inline void PrintTo(const CMD_Command& command, std::ostream* out) {
    *out << command.main << "/" << command.sub;
}
