#pragma once

#include "engine/platform/Clock.h"
#include "net/Wire.h"

enum NetWorkEventType {
    TCP_EVENT_LINK = 1,  ///< Connected.
    TCP_EVENT_READ = 2,  ///< One packet arrived.
    TCP_EVENT_SHUT = 3,  ///< The connect failed or the connection closed.
};

/// One thing that happened on a connection. It lives until the last sink has returned: sinks copy what they keep.
struct NetWorkEventData {
    NetWorkEventData(NetWorkEventType type, int serviceId, CMD_Command command = {}, ByteView payload = {})
        : nEventType(type), nServiceID(serviceId), nMainCmd(command.main), nSubCmd(command.sub) {
        SetEventData(payload);
    }

    CMD_Command command() const { return {nMainCmd, nSubCmd}; }
    ByteView payload() const { return pData; }

    /// Keeps a copy; an empty payload changes nothing.
    void SetEventData(ByteView payload) {
        if (!payload.empty()) pData.assign(payload.begin(), payload.end());
    }

    NetWorkEventType nEventType;
    int nServiceID;     ///< The connection's id.
    uint16_t nMainCmd;  ///< 0 unless a packet was read.
    uint16_t nSubCmd;
    Bytes pData;
    /// When the network thread posted it. The pump may hand it on much later: it stands while the game is put away.
    engine::Clock::Duration arrivedAt = engine::Clock::steady();
};
