#pragma once

#include "net/INetWorkEventSink.h"

/// A pop-up's ear on the hall connection. It hears each event after the hall manager has dealt with it.
class HallEventSink : public INetWorkEventSink {
public:
    /// 0 for an event of another connection.
    int OnNetWorkEvent(const NetWorkEventData& event) override;

protected:
    ~HallEventSink() { stopListening(); }

    /// Also reconnects a lost connection.
    void listen();
    void stopListening();

    virtual void OnTCPLinkEvent() {}
    virtual void OnTCPReadEvent(const NetWorkEventData&) {}
    virtual void OnTCPCloseEvent() {}
};
