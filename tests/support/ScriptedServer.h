#pragma once

#include <map>

#include "localserver/core/Connection.h"
#include "localserver/core/Listener.h"
#include "tests/support/Network.h"
#include "tests/support/PacketLog.h"

/// A real server on `testAddress()` that says what the test tells it to, to one client at a time. It answers
/// heartbeats and logs every other packet.
///
/// Nothing here needs waiting for. What it sends is in the game's event queue when the call returns, so the next
/// pump (`step(0.2)`) delivers it; and whatever the game has queued has arrived by the time the log is read:
///
///     ScriptedServer hall(9066);
///     ...
///     EXPECT_EQ(hall.take({45, 566}), Payload::words({2, 3, channel, 0, 0}));
///     hall.send({45, 587}, Payload(16).i32(0, 1));
class ScriptedServer : public PacketLog, private TestPeer {
public:
    /// Port 0 stands for any free one.
    explicit ScriptedServer(int port = 0);
    ~ScriptedServer() override;

    const std::string& host() const { return testAddress(); }
    int port() const { return port_; }

    /// These fail the test when no client is connected.
    void send(CMD_Command command, ByteView payload = {});
    template <class Record>
    void send(const Record& record, ByteView tail = {}) requires requires {
        Record::kCommand;
    }
    {
        withClient([&](localserver::Connection& client) { client.send(record, tail); });
    }
    /// Bytes as they are, without a header.
    void sendRaw(ByteView bytes);

    /// From now on answers each packet of `request`, after logging it, with a packet of `reply`. They add up.
    void answer(CMD_Command request, CMD_Command reply, ByteView payload = {});
    /// When off, heartbeats are logged and not answered.
    void setAnswersHeartbeats(bool answers);

    /// Closes the client's connection.
    void cut();
    /// When off, connects are refused. The present client stays.
    void setListening(bool listening);
    bool hasClient();
    /// How many connections it has accepted so far.
    int linkCount();

private:
    void withClient(const std::function<void(localserver::Connection&)>& action);
    void onPacket(CMD_Command command, ByteView payload);

    void collect() override { settleNetwork(); }
    bool turn() override;
    bool listensOn(int port) const override { return port == port_; }
    const localserver::Connection* connection(int port, int clientPort) override;

    std::optional<localserver::Listener> listener_;
    const int port_;
    std::unique_ptr<localserver::Connection> client_;
    std::multimap<CMD_Command, Packet> answers_;
    bool answersHeartbeats_ = true;
    int linkCount_ = 0;
};
