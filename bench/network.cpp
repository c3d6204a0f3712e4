// Small packets over loopback, all the way to a sink: the rate, and whether it holds for ten times as many.

#include "tests/support/Network.h"

#include <cstdio>
#include <thread>

#include "localserver/core/Listener.h"
#include "net/CNetWorkOpUtils.h"
#include "net/Framing.h"

namespace {

constexpr int kFewPackets = 100'000;
constexpr int kManyPackets = 1'000'000;
constexpr double kLeastPacketsPerSecond = 500'000;
/// A cost that grew with the square of the number would make this ten.
constexpr double kMostSlowDown = 2;

/// Counts the packets that come in order.
struct CountingSink final : INetWorkEventSink {
    int OnNetWorkEvent(const NetWorkEventData& event) override {
        if (readRecord<int32_t>(event.payload()) == count) ++count;
        return 1;
    }

    int32_t count = 0;
};

/// 0 when a packet is lost.
double packetsPerSecond(const SocketHandle& peer, int packets) {
    Bytes stream;
    for (int32_t i = 0; i < packets; ++i) appendPacket(stream, {77, 1011}, bytesOf(std::array{i, 0, 0, 0, 0}));
    CountingSink sink;
    CNetWorkOpUtils& net = *CNetWorkOpUtils::GetInstance();
    net.RegeistNetWorkEventSink(&sink);

    const auto start = std::chrono::steady_clock::now();
    const std::jthread sender([&] { send(peer.descriptor(), stream.data(), stream.size(), MSG_NOSIGNAL); });
    const bool allCame = serveUntil([&] {
        net.NetEventPoolMsg();
        return sink.count == packets;
    });
    return allCame ? packets / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() : 0;
}

/// The best of several runs, which other work on the machine disturbs least.
double bestRate(const SocketHandle& peer, int packets) {
    double best = 0;
    for (int run = 0; run < 5; ++run) best = std::max(best, packetsPerSecond(peer, packets));
    std::printf("%7d packets: %.0f a second\n", packets, best);
    return best;
}

}  // namespace

int main() {
    const localserver::Listener listener(testAddress(), 0);
    CNetWorkOpUtils& net = *CNetWorkOpUtils::GetInstance();
    net.Connect(net.FindServiceIdByIPPort(testAddress(), listener.port(), true));
    std::unique_ptr<SocketHandle> peer;
    if (!serveUntil([&] { return (peer = listener.accept()) != nullptr; })) return 1;

    const double few = bestRate(*peer, kFewPackets);
    const double many = bestRate(*peer, kManyPackets);
    std::printf("a packet costs %.2f times as much in the long run (limit %.0f); target rate %.0f\n", few / many,
                kMostSlowDown, kLeastPacketsPerSecond);
    return many >= kLeastPacketsPerSecond && few / many <= kMostSlowDown ? 0 : 1;
}
