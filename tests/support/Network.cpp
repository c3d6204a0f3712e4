/*
 * Runs the test's servers on the calling thread and decides when their traffic with the game has
 * died down. Living peers register themselves in one shared list. The wait loop gives them turns
 * between looks at its condition; settling ends once no peer had work and the game's links report
 * rest with matching byte counts at both ends.
 */
#include "tests/support/Network.h"

#include <unistd.h>

#include <thread>

#include "engine/platform/Clock.h"
#include "engine/platform/Format.h"
#include "engine/platform/HttpClient.h"
#include "localserver/core/Connection.h"
#include "net/CNetWorkOpUtils.h"

namespace {

std::vector<TestPeer*> peers;

bool turnPeers() {
    bool busy = false;
    // `|=` does not short-circuit, so a busy peer never costs the ones after it their turn.
    for (TestPeer* peer : peers) busy |= peer->turn();
    return busy;
}

/// Each side has dealt with every byte that the other has sent.
bool hasCaughtUp(const LinkProgress& link) {
    if (link.localPort == 0 || link.host != testAddress()) return true;
    for (TestPeer* peer : peers) {
        if (!peer->listensOn(link.port)) continue;
        const localserver::Connection* other = peer->connection(link.port, link.localPort);
        return other && other->bytesReceived() == link.sent && other->bytesSent() == link.received;
    }
    return true;
}

bool gameIsAtRest() {
    using enum LinkProgress::RequestThread;
    bool atRest = engine::HttpClient::requestsInFlight() == 0;
    for (const LinkProgress& link : CNetWorkOpUtils::GetInstance()->progress()) {
        // The loop runs on after a busy link, so that every overdue thread gets its wake-up.
        if (link.requestThread == Overdue) engine::Clock::wakeSleepers();
        atRest = atRest && link.requestThread == Resting && hasCaughtUp(link);
    }
    return atRest;
}

}  // namespace

const std::string& testAddress() {
    const int pid = getpid();
    static const std::string address = engine::format("127.%d.%d.%d", 1 + (pid >> 16), (pid >> 8) & 255, pid & 255);
    return address;
}

bool serveUntil(const std::function<bool()>& condition, double realSeconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(realSeconds);
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        if (!turnPeers()) std::this_thread::sleep_for(20us);
    }
    return true;
}

void settleNetwork() {
    // Looked at twice: a thread may finish its work between two of the readings of the first look.
    if (serveUntil([] { return !turnPeers() && gameIsAtRest() && gameIsAtRest(); }, 120)) return;
    std::fputs("The network did not come to rest.\n", stderr);
    std::abort();
}

TestPeer::TestPeer() {
    // Newest first, because `hasCaughtUp` stops at the first peer that listens on the port.
    peers.insert(peers.begin(), this);
}

TestPeer::~TestPeer() {
    std::erase(peers, this);
}
