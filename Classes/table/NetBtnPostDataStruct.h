#pragma once

#include "net/Wire.h"

/// The player's last action, kept so that it can be sent again while the server says nothing at all.
/// Ticks are milliseconds that wrap around.
class NetBtnPostDataStruct {
public:
    enum class Kind { None = 0, Discard = 31, Ready = 32, Claim = 39, PairDiscard = 46 };

    static constexpr size_t kMaxPayload = 400;
    static constexpr uint32_t kResendAfterMs = 5000;

    /// Replaces the action. False, with nothing changed, when the payload is too long to keep.
    bool record(Kind kind, CMD_Command command, ByteView payload, uint32_t tick);
    /// Any packet shows that the link works, and so ends the repeats.
    void noteReceived(uint32_t tick) { receiveTick_ = tick; }
    void noteSent(uint32_t tick) { sendTick_ = tick; }
    /// Forgets the action.
    void ResetData() { *this = {}; }

    bool isPending() const { return kind_ != Kind::None; }
    bool isDue(uint32_t tick) const;
    CMD_Command command() const { return command_; }
    ByteView payload() const { return payload_; }

private:
    Kind kind_ = Kind::None;
    CMD_Command command_;
    Bytes payload_;
    uint32_t clickTick_ = 0, sendTick_ = 0, receiveTick_ = 0;
};
