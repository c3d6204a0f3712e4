#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/syscall.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "localserver/core/Listener.h"
#include "net/HostAddress.h"
#include "net/PacketRoutes.h"
#include "net/TCPSocketService.h"
#include "tests/support/Network.h"
#include "tests/support/Payload.h"

using namespace testing;

namespace {

/// A service against a bare socket, with its callbacks noted as L(ink), R(ead) and S(hut).
class SocketServiceTest : public Test, public ITCPEventSink {
protected:
    SocketServiceTest() { service.SetTCPSocketEventSink(this); }
    // The receive thread calls back into the fixture, so it must be seen out before the fixture's destruction
    // begins: a peer that closes as the test ends would otherwise have the thread call a half-destroyed sink.
    void TearDown() override { service.CloseSocket(); }

    std::unique_ptr<SocketHandle> accept() {
        std::unique_ptr<SocketHandle> peer;
        EXPECT_TRUE(serveUntil([&] { return (peer = listener.accept()) != nullptr; }));
        return peer;
    }
    bool connect() { return service.Connect(testAddress(), listener.port()); }

    bool note(char callback) {
        const std::lock_guard guard(lock);
        callbacks += callback;
        return true;
    }
    std::string noted() {
        const std::lock_guard guard(lock);
        return callbacks;
    }

    bool OnEventTCPSocketLink(int) override {
        if (duringLink) duringLink();
        return note('L');
    }
    bool OnEventTCPSocketShut(int) override { return note('S'); }
    bool OnEventTCPSocketRead(int, CMD_Command, ByteView) override {
        if (duringRead) duringRead();
        return note('R');
    }

    static constexpr uint8_t kEmptyPacket[] = {0x66, 0, 8, 0, 0x2d, 0, 0x0f, 1};

    localserver::Listener listener{testAddress(), 0};
    MyThreadLock lock;
    std::string callbacks;
    std::function<void()> duringLink, duringRead;
    TCPSocketService service;
};

TEST_F(SocketServiceTest, WritesTheHeaderLittleEndian) {
    ASSERT_TRUE(connect());
    const auto peer = accept();
    EXPECT_TRUE(service.SendData({45, 271}));
    EXPECT_TRUE(service.SendData({101, 411}, Bytes{9, 8, 7}));
    Bytes stream(19);
    ASSERT_EQ(recv(peer->descriptor(), stream.data(), stream.size(), MSG_WAITALL), 19);
    EXPECT_THAT(stream, ElementsAre(0x66, 0, 8, 0, 0x2d, 0, 0x0f, 1, 0x66, 0, 11, 0, 0x65, 0, 0x9b, 1, 9, 8, 7));
}

TEST_F(SocketServiceTest, LinkComesFirstThoughThePeerSpeaksAndClosesAtOnce) {
    duringLink = [&] {
        send(accept()->descriptor(), kEmptyPacket, sizeof kEmptyPacket, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // Room for the receive thread to overtake.
    };
    ASSERT_TRUE(connect());
    EXPECT_TRUE(serveUntil([&] { return noted().size() == 3; }));
    EXPECT_EQ(noted(), "LRS");
    EXPECT_FALSE(service.SendData({1, 1}));
}

TEST_F(SocketServiceTest, WritingToAResetPeerRaisesNoSignalAndShutsOnce) {
    std::signal(SIGPIPE, SIG_DFL);
    // The receive thread is held in the sink, so that the writer is the one to find the connection dead.
    std::atomic<bool> reading = false;
    duringRead = [&] {
        reading = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    };
    ASSERT_TRUE(connect());
    send(accept()->descriptor(), kEmptyPacket, sizeof kEmptyPacket, 0);
    ASSERT_TRUE(serveUntil([&] { return reading.load(); }));

    EXPECT_TRUE(serveUntil([&] { return !service.SendData({1, 1}); }));
    service.CloseSocket();
    EXPECT_EQ(noted(), "LRS");
}

TEST_F(SocketServiceTest, NothingOfAnOldConnectionFollowsItsShut) {
    Bytes flood;
    for (int i = 0; i < 200; ++i) appendPacket(flood, {1, 1}, {});
    flood.pop_back();
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(connect());
        const auto peer = accept();
        send(peer->descriptor(), flood.data(), flood.size(), 0);
        service.CloseSocket();
    }
    std::string order = noted();
    order.erase(std::unique(order.begin(), order.end(), [](char a, char b) { return a == 'R' && b == 'R'; }),
                order.end());
    EXPECT_THAT(order, MatchesRegex("(LR?S){200}"));
}

/// True while the thread waits inside that system call.
bool blockedIn(pid_t thread, long call) {
    std::ifstream state("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long number = -1;
    return state >> number && number == call;
}

/// As the Java runtime's signals do: no restart, and a socket with a time-out is never restarted anyway.
void letSignalsInterruptCalls() {
    struct sigaction interrupting {};
    interrupting.sa_handler = [](int) {};
    ASSERT_EQ(sigaction(SIGUSR1, &interrupting, nullptr), 0);
}

/// A listener whose queue is full drops every SYN, so that a connect to it waits for the resends until it accepts.
struct FullListener {
    FullListener() {
        EXPECT_TRUE(socket.bindTo(testAddress(), 0));
        EXPECT_EQ(listen(socket.descriptor(), 0), 0);
        EXPECT_TRUE(queued.connectTo(testAddress(), port()));
        pollfd inQueue{socket.descriptor(), POLLIN, 0};
        EXPECT_EQ(poll(&inQueue, 1, 10'000), 1);
    }
    int port() const { return socket.localPort(); }

    const SocketHandle socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    const SocketHandle queued{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
};

/// Runs a connect on a thread of its own and signals that thread once the condition holds while it is in the call.
class InterruptedConnect {
public:
    explicit InterruptedConnect(const std::function<bool()>& connect)
        : thread_([this, connect] {
              id_ = gettid();
              connected_ = connect();
          }) {}

    void interruptWhen(const std::function<bool()>& condition) {
        EXPECT_TRUE(serveUntil([&] { return condition() && blockedIn(id_, SYS_connect); }));
        pthread_kill(thread_.native_handle(), SIGUSR1);
        EXPECT_TRUE(serveUntil([&] { return !blockedIn(id_, SYS_connect); }));
    }
    ~InterruptedConnect() {
        if (thread_.joinable()) thread_.join();
    }

    bool result() {
        thread_.join();
        return connected_;
    }

private:
    std::atomic<pid_t> id_ = 0;
    std::atomic<bool> connected_ = false;
    std::thread thread_;
};

TEST_F(SocketServiceTest, ASignalInTheMiddleOfAConnectDoesNotFailIt) {
    letSignalsInterruptCalls();
    const FullListener full;
    InterruptedConnect connecting([&] { return service.Connect(testAddress(), full.port()); });
    connecting.interruptWhen([] { return true; });
    const SocketHandle accepted(::accept(full.socket.descriptor(), nullptr, nullptr));

    EXPECT_TRUE(connecting.result());
    EXPECT_EQ(noted(), "L");
    EXPECT_EQ(service.GetSocketStatus(), kSocketConnected);
}

TEST(SocketHandleTest, ASignalLateInAConnectLeavesItsTimeOutAsItWas) {
    using namespace std::chrono_literals;
    using std::chrono::steady_clock;
    letSignalsInterruptCalls();
    const FullListener full;
    const SocketHandle socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    ASSERT_TRUE(socket.setOption(SOL_SOCKET, SO_SNDTIMEO, timeval{4, 0}));

    // The signal comes at 1 s or later, however busy the machine: a wait begun afresh after it would end at 5 s at
    // the earliest.
    const auto start = steady_clock::now();
    InterruptedConnect connecting([&] { return socket.connectTo(testAddress(), full.port()); });
    connecting.interruptWhen([&] { return steady_clock::now() - start > 1s; });
    EXPECT_FALSE(connecting.result());
    EXPECT_LT(steady_clock::now() - start, 4.6s) << "the wait after the signal had a time-out of its own";
}

TEST(XSocketTest, AThreadThatCannotStartFailsTheConnect) {
    struct ThreadlessSocket : XSocket {
        pthread_t create(LINUXthreadFun, void*) override { return 0; }
    } socket;
    const localserver::Listener listener(testAddress(), 0);
    EXPECT_FALSE(socket.Init({}, testAddress(), listener.port(), nullptr, [] { ADD_FAILURE(); }));
    EXPECT_EQ(socket.GetSocket(), -1);
}

TEST(XSocketTest, TakesOverADescriptorAndClosesTheOneItHad) {
    XSocket socket;
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    socket = descriptor;
    EXPECT_EQ(static_cast<int>(socket), descriptor);
    socket = XSocket::INVALID_SOCKET;
    EXPECT_EQ(static_cast<int>(socket), XSocket::INVALID_SOCKET);
    EXPECT_EQ(fcntl(descriptor, F_GETFD), -1);
}

TEST(HostAddressTest, GivesDottedAddresses) {
    EXPECT_EQ(GetHostIpAddress("localhost"), "127.0.0.1");
    EXPECT_EQ(GetHostIpAddress("10.1.2.3"), "10.1.2.3");
    EXPECT_EQ(GetIPAddresByLong(0x0403020a), "10.2.3.4");
}

TEST(HostAddressTest, ThreadsThatLookUpAtOnceEachGetTheirOwnAnswer) {
    // As the request threads of the hall, the room service and the voice service may.
    const auto lookUp = [](const std::string& host) {
        int wrong = 0;
        for (int i = 0; i < 20'000; ++i) wrong += GetHostIpAddress(host) != host;
        return wrong;
    };
    auto other = std::async(std::launch::async, lookUp, "127.0.0.3");
    EXPECT_EQ(lookUp("127.0.0.2"), 0);
    EXPECT_EQ(other.get(), 0);
}

TEST(PacketAssemblerTest, CutsTheSamePacketsWhereverTheStreamIsSplit) {
    const std::vector<Payload> sent{Payload(), Payload(4096).u8(4095, 1), Payload::words({7})};
    Bytes stream;
    for (const Payload& payload : sent) appendPacket(stream, {1, 2}, payload);

    PacketAssembler assembler;
    for (size_t split = 0; split <= stream.size(); ++split) {
        std::vector<Payload> got;
        for (const ByteView part : {ByteView(stream).first(split), ByteView(stream).subspan(split)}) {
            ASSERT_TRUE(assembler.feed(part, [&](CMD_Command, ByteView payload) {
                got.emplace_back(payload);
                return true;
            }));
        }
        ASSERT_EQ(got, sent) << split;
    }
}

struct Pair {
    static constexpr CMD_Command kCommand{1, 1};
    int32_t first = 0, second = 0;
};

TEST(PacketRoutesTest, ARecordHandlerNeverSeesAShortPayload) {
    struct Summer {
        void add(const Pair& pair) { sum += pair.first + pair.second; }
        int sum = 0;
    } summer;
    static constexpr PacketRoute<Summer> kRoutes[] = {route<&Summer::add>(), route<&Summer::add, 4>({1, 2})};

    EXPECT_TRUE(dispatchPacket(summer, kRoutes, {1, 1}, Payload::words({1, 2, 4})));
    EXPECT_TRUE(dispatchPacket(summer, kRoutes, {1, 1}, Payload::words({8, 16}).resize(7)));
    EXPECT_TRUE(dispatchPacket(summer, kRoutes, {1, 2}, Payload::words({32})));
    EXPECT_FALSE(dispatchPacket(summer, kRoutes, {2, 1}, Payload::words({64, 128})));
    EXPECT_EQ(summer.sum, 35);
}

}  // namespace
