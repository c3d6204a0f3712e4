#pragma once

#include "engine/scene/Node.h"
#include "net/CNetWorkOpUtils.h"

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
    /// Has `screen` pump the network's events while it is on the stage.
    static void schedulePump(engine::Node& screen, double firstDelay = CNetWorkOpUtils::kFirstPumpDelay);

    virtual void OnTCPLinkEvent() {}
    virtual void OnTCPReadEvent(const NetWorkEventData&) {}
    virtual void OnTCPCloseEvent() {}

private:
    static void NetEventPool();
};
