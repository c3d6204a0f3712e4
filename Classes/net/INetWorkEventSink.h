#pragma once

#include "net/NetWorkEventData.h"

/// Hears every event of every connection, on the engine's thread, once registered with `CNetWorkOpUtils`.
class INetWorkEventSink {
public:
    /// May register, unregister, connect, send and close. The result is ignored.
    virtual int OnNetWorkEvent(const NetWorkEventData& event) = 0;
    virtual void OnMainHallServerNotFind() {}

protected:
    /// Unregisters, so that a dead sink is never called.
    ~INetWorkEventSink();
};
