#pragma once

#include "lobby/records/HistoryRecords.h"
#include "net/INetWorkEventSink.h"

/// The network side of a screen that shows past play: it hears the room service alone, and the screen asks for its
/// data again on every link, because a request made while the connection is down is refused.
class HistoryClient : public INetWorkEventSink {
public:
    int OnNetWorkEvent(const NetWorkEventData& event) final;

protected:
    ~HistoryClient() = default;

    /// Connects the room service unless it is up, and starts listening.
    void connect();

    /// Sends a query in the logged-in player's name; false when the connection refused it.
    template <class Query>
    static bool ask(Query query) {
        query.userId = ownUserId();
        return send(Query::kCommand, bytesOf(query));
    }
    static uint32_t ownUserId();
    static int roomServiceId();

    virtual void OnTCPLinkEvent() = 0;
    virtual void OnTCPReadEvent(const NetWorkEventData& event) = 0;
    virtual void OnTCPCloseEvent() {}

private:
    static bool send(CMD_Command command, ByteView payload);
};
