/*
 * Runs the client's connection layer against a scripted server and compares the link, shut and
 * packet events that a registered sink hears. Connect, SendData and CloseSocket name a connection
 * by the id given to its address. Network work goes on in other threads while events wait in a
 * pool, so events() first lets the network settle and then has NetEventPoolMsg deliver them to the
 * sink.
 */
#include <pthread.h>

#include <filesystem>

#include "engine/platform/Clock.h"
#include "engine/platform/Format.h"
#include "net/CNetWorkOpUtils.h"
#include "net/Framing.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScriptedServer.h"

using namespace testing;

namespace {

/// Notes each event as "link", "shut" or "MAIN/SUB".
struct RecordingSink final : INetWorkEventSink {
    RecordingSink() { CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this); }

    int OnNetWorkEvent(const NetWorkEventData& event) override {
        const bool read = event.nEventType == TCP_EVENT_READ;
        const char* other = event.nEventType == TCP_EVENT_LINK ? "link" : "shut";
        heard.push_back(read ? engine::format("%d/%d", event.nMainCmd, event.nSubCmd) : other);
        ids.push_back(event.nServiceID);
        if (read) payloads.emplace_back(event.payload());
        // The callback is moved out before it runs, so an event delivered from within it cannot
        // start it again.
        if (onEvent) std::exchange(onEvent, {})();
        return 1;
    }

    std::vector<std::string> heard;
    std::vector<int> ids;
    std::vector<Payload> payloads;
    std::function<void()> onEvent;  ///< Called once.
};

class ConnectionTest : public GameTest {
protected:
    /// The events since the last call.
    std::vector<std::string> events() {
        settleNetwork();
        net.NetEventPoolMsg();
        // Clears heard alone: ids and payloads go on growing through a test, so a check on them
        // also covers events already returned from here.
        return std::exchange(sink.heard, {});
    }

    void connect() {
        net.Connect(id);
        ASSERT_THAT(events(), ElementsAre("link"));
    }

    CNetWorkOpUtils& net = *CNetWorkOpUtils::GetInstance();
    ScriptedServer server;
    // The server must be declared before this, as its port is needed here; true adds the address
    // if it is unknown.
    const int id = net.FindServiceIdByIPPort(server.host(), server.port(), true);
    RecordingSink sink;
};

size_t entriesIn(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST_F(ConnectionTest, IdsNameAddresses) {
    EXPECT_EQ(id, 1);
    EXPECT_EQ(net.FindServiceIdByIPPort(server.host(), server.port(), false), 1);
    EXPECT_EQ(net.FindServiceIdByIPPort("other", 7, false), -1);
    EXPECT_EQ(net.FindServiceIdByIPPort("", 7, true), -1);
    EXPECT_EQ(net.FindServiceIdByIPPort("other", 7, true), 2);

    std::string host;
    int port = 0;
    EXPECT_FALSE(net.GetTCPConnectionIpPortInfoById(3, host, port));
    EXPECT_TRUE(net.GetTCPConnectionIpPortInfoById(2, host, port));
    EXPECT_EQ(host + ":" + std::to_string(port), "other:7");
    EXPECT_FALSE(net.Connect(3) || net.CloseSocket(-1) || net.SendData(0, {1, 1}) || net.GetTCSocketPStatus(3));
}

TEST_F(ConnectionTest, SendsOnlyWhileConnectedAndOnlyWhatFits) {
    EXPECT_FALSE(net.SendData(id, {1, 1}));
    connect();
    // 4096 bytes is the largest payload, and the 7 in its last byte shows up a copy cut short. The
    // packet of 4097 must vanish without hurting the connection that then carries 1/4.
    const Payload largest = Payload(4096).u8(4095, 7);
    EXPECT_TRUE(net.SendData(id, {1, 2}, largest));
    net.SendData(id, {1, 3}, Payload(4097));
    EXPECT_TRUE(net.SendData(id, {1, 4}));

    ASSERT_THAT(server.packets(),
                ElementsAre(Field(&Packet::command, CMD_Command{1, 2}), Field(&Packet::command, CMD_Command{1, 4})));
    EXPECT_EQ(server.take({1, 2}), largest);

    net.CloseSocket(id);
    net.CloseSocket(id);
    EXPECT_THAT(events(), ElementsAre("shut"));
    EXPECT_FALSE(net.SendData(id, {1, 5}));
}

TEST_F(ConnectionTest, EachConnectGivesOneEventUnlessAlreadyConnected) {
    server.setListening(false);
    net.Connect(id);
    EXPECT_THAT(events(), ElementsAre("shut"));
    EXPECT_EQ(net.GetTCSocketPStatus(id), 0);

    server.setListening(true);
    net.Connect(id);
    net.Connect(id);
    EXPECT_THAT(events(), ElementsAre("link"));

    net.Connect(net.FindServiceIdByIPPort("not a host name", 9066, true));
    EXPECT_THAT(events(), ElementsAre("shut"));
    EXPECT_EQ(sink.ids.back(), 2);
}

TEST_F(ConnectionTest, AfterThePeerClosedAConnectAndASendCanBeQueuedTogether) {
    connect();
    server.sendRaw(Bytes{0x66, 0, 20, 0, 1});  // Half a header, which the next connection must not inherit.
    server.cut();
    EXPECT_THAT(events(), ElementsAre("shut"));
    EXPECT_EQ(net.GetTCSocketPStatus(id), 2);

    // Requests run in order: this send finds no connection and is lost, while the one queued
    // behind the connect goes out on the new connection.
    net.SendData(id, {1, 1});
    net.Connect(id);
    net.SendData(id, {1, 2});
    EXPECT_THAT(server.packets(), ElementsAre(Field(&Packet::command, CMD_Command{1, 2})));
    // Had the five stray bytes been kept, the first three of this packet would complete their
    // 8-byte header and it would be misread.
    server.send({3, 4});
    EXPECT_THAT(events(), ElementsAre("link", "3/4"));
}

TEST_F(ConnectionTest, PacketsArriveWholeByteByByteAndInBursts) {
    connect();
    // The bytes are a tag, an ignored byte, length 11 (8 of header plus 3), main 77 and sub 3 *
    // 256 + 0xf3 = 1011, low bytes first. The event may come only after the last byte.
    for (const uint8_t byte : {0x66, 0xff, 11, 0, 77, 0, 0xf3, 3, 1, 2, 3}) {
        EXPECT_THAT(events(), IsEmpty());
        server.sendRaw({&byte, 1});
    }
    EXPECT_THAT(events(), ElementsAre("77/1011"));
    EXPECT_THAT(std::exchange(sink.payloads, {}), ElementsAre(Payload(Bytes{1, 2, 3})));

    Bytes burst;
    std::vector<Payload> sent;
    // Payloads shrink from 4096 to 3997 bytes, each with its index in its last four, so a packet
    // lost, swapped or cut wrongly shows in the comparison.
    for (int i = 0; i < 100; ++i) appendPacket(burst, {4, 1}, sent.emplace_back(Payload(4096 - i).i32(4092 - i, i)));
    server.sendRaw(burst);
    EXPECT_THAT(events(), SizeIs(100));
    EXPECT_EQ(sink.payloads, sent);
}

TEST_F(ConnectionTest, ABadHeaderClosesAfterThePacketsBeforeIt) {
    // The length counts the 8-byte header, so 8 to 4104 is valid and 7 and 4105 lie just outside.
    // A good empty packet 1/2 goes ahead of each bad header in the same write.
    for (const auto& [tag, length] : {std::pair{0x67, 8}, {0x66, 0}, {0x66, 7}, {0x66, 4105}, {0x66, 0xffff}}) {
        connect();
        server.sendRaw(Payload(16).put(0, Bytes{0x66, 0, 8, 0, 1, 0, 2, 0}).u8(8, tag).u16(10, length));
        EXPECT_THAT(events(), ElementsAre("1/2", "shut")) << tag << " " << length;
        EXPECT_FALSE(server.hasClient());
    }
}

TEST_F(ConnectionTest, ASilentServerGetsAHeartbeatAfterElevenSecondsAndIsDroppedTwentyOneLater) {
    connect();
    server.setAnswersHeartbeats(false);
    server.send(kHeartbeat);
    EXPECT_GE(server.count(kHeartbeat), 1u) << "its own is answered";
    server.forgetPackets();

    // Counted from the server's last word: no heartbeat at 10.9 s, one by 11.3, still connected at
    // 31.9, dropped by 32.3, since 11 + 21 = 32.
    step(10.9);
    EXPECT_EQ(server.count(kHeartbeat), 0u);
    step(0.4);
    EXPECT_EQ(server.count(kHeartbeat), 1u);
    step(20.6);
    EXPECT_THAT(events(), IsEmpty());
    step(0.4);
    EXPECT_THAT(events(), ElementsAre("shut"));
    EXPECT_EQ(server.count(kHeartbeat), 1u);
    EXPECT_EQ(net.GetTCSocketPStatus(id), 0);
}

TEST_F(ConnectionTest, AnAnsweringServerIsKeptHoweverFastTheClockRuns) {
    connect();
    for (int i = 0; i < 600; ++i) frame(1);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(ConnectionTest, AHeartbeatPendingFromTheLastConnectionDoesNotCloseTheNext) {
    server.setAnswersHeartbeats(false);
    connect();
    // The heartbeat sent at 11 s is still unanswered here. Its 21 s run out during the 30 s wait
    // below, and the new connection must start a count of its own.
    step(15);
    net.CloseSocket(id);
    step(30);
    server.forgetPackets();
    net.Connect(id);
    step(15);
    EXPECT_THAT(events(), ElementsAre("shut", "link"));
    EXPECT_EQ(server.count(kHeartbeat), 1u);
}

/// No thread can start while it lives: each would want more stack than there is memory.
class NoNewThreads {
public:
    NoNewThreads() {
        pthread_getattr_default_np(&usual_);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        // 1 << 46 is 64 TiB. The default attributes belong to the whole process, so the object
        // must live briefly; its destructor puts the usual ones back.
        pthread_attr_setstacksize(&huge, size_t{1} << 46);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~NoNewThreads() {
        pthread_setattr_default_np(&usual_);
        pthread_attr_destroy(&usual_);
    }

private:
    pthread_attr_t usual_;
};

TEST_F(ConnectionTest, ARequestThreadThatCouldNotStartIsStartedByTheNextRequest) {
    {
        const NoNewThreads none;
        // True means that the request was queued, not that it ran. The later connect gets the
        // thread started, and the two connects together give one link.
        EXPECT_TRUE(net.Connect(id));
    }
    EXPECT_THAT(events(), IsEmpty());
    net.Connect(id);
    ASSERT_TRUE(serveUntil([&] { return net.IsTCPSOcketStatusConnected(id); }, 10));
    EXPECT_THAT(events(), ElementsAre("link"));
}

TEST_F(ConnectionTest, AThousandConnectionsLeakNoThreadOrDescriptor) {
    const auto cycle = [&](bool peerCloses) {
        connect();
        if (peerCloses) server.cut();
        if (!peerCloses) net.CloseSocket(id);
        ASSERT_THAT(events(), ElementsAre("shut"));
        ASSERT_FALSE(server.hasClient());
    };
    // One cycle runs before the count, so that threads and descriptors made once and kept are in
    // the baseline.
    cycle(false);
    const size_t threads = entriesIn("/proc/self/task"), descriptors = entriesIn("/proc/self/fd");
    // A failed ASSERT leaves only the lambda, so the loop has to check HasFailure itself.
    for (int i = 0; i < 1000 && !HasFailure(); ++i) cycle(i % 2);
    EXPECT_TRUE(serveUntil([&] { return entriesIn("/proc/self/task") <= threads; }));
    EXPECT_EQ(entriesIn("/proc/self/fd"), descriptors);
}

TEST_F(ConnectionTest, QuittingInTheMiddleOfTrafficIsClean) {
    // The child runs the test afresh in its own process, as a plain fork would carry over the
    // calling thread alone.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quitWhileBusy = [&] {
        connect();
        for (int i = 0; i < 5000; ++i) net.SendData(id, {1, 1}, Payload(100));
        engine::Clock::wakeSleepers();
        // std::exit does not run the fixture's destructor, so the child removes its data folder
        // here.
        std::filesystem::remove_all(dataFile(""));
        std::exit(0);
    };
    EXPECT_EXIT(quitWhileBusy(), ExitedWithCode(0), "");
}

TEST_F(ConnectionTest, EventsOfAllConnectionsKeepTheirOrder) {
    ScriptedServer second;
    connect();
    net.Connect(net.FindServiceIdByIPPort(second.host(), second.port(), true));
    second.send({2, 1});
    server.send({1, 1});
    second.send({2, 2});
    EXPECT_THAT(events(), ElementsAre("link", "2/1", "1/1", "2/2"));
    EXPECT_THAT(sink.ids, ElementsAre(1, 2, 2, 1, 2));
}

TEST_F(ConnectionTest, SinksMayComeAndGoDuringADelivery) {
    std::optional<RecordingSink> other(std::in_place);
    // A second registration of the same sink must not make it hear events twice.
    net.RegeistNetWorkEventSink(&sink);
    sink.onEvent = [&] {
        other.emplace();  // A new sink at the address of the one that is gone.
        net.AddNewNetEventData({TCP_EVENT_READ, id, {1, 2}});
    };
    net.AddNewNetEventData({TCP_EVENT_READ, id, {1, 1}});
    EXPECT_THAT(events(), ElementsAre("1/1", "1/2"));
    // The new sink gets 1/2 but not 1/1, whose delivery had begun before it registered.
    EXPECT_THAT(other->heard, ElementsAre("1/2"));
}

}  // namespace
