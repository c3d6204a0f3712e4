#pragma once

#include "net/Wire.h"

/// Hears a socket service, on its request thread and on its receive thread. For one connection the calls never
/// overlap, and come in the order link, reads, shut.
class ITCPEventSink {
public:
    virtual bool OnEventTCPSocketLink(int /*serviceId*/) { return true; }
    /// The socket was closed, or the connect failed.
    virtual bool OnEventTCPSocketShut(int /*serviceId*/) { return true; }
    /// One whole packet, valid during the call. False closes the connection.
    virtual bool OnEventTCPSocketRead(int /*serviceId*/, CMD_Command /*command*/, ByteView /*payload*/) { return true; }

protected:
    ~ITCPEventSink() = default;
};
