#pragma once

#include <functional>
#include <string>

namespace localserver {
class Connection;
}

/// This process's own loopback address, on which its tests may use any port while other tests run.
const std::string& testAddress();

/// Lets the game's network threads and the test's servers finish what they have begun, without moving the clock:
/// every queued request is performed, and whatever a server sent is in the game's event queue, waiting for the pump.
/// `Stage` does it after every frame, so a test that steps the clock fast never trips the heartbeat.
void settleNetwork();

/// Gives the test's servers turns until the condition holds. False when it still does not after `realSeconds`.
bool serveUntil(const std::function<bool()>& condition, double realSeconds = 30);

/// A server on `testAddress()` that has no thread: `settleNetwork` works it, on the test's thread, while it lives.
/// Of two on one port, the newer is the one that the game speaks to.
class TestPeer {
public:
    TestPeer();
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;
    virtual ~TestPeer();

    /// Does what is ready, without waiting. False when there was nothing.
    virtual bool turn() = 0;
    virtual bool listensOn(int port) const = 0;
    /// The open connection between those ports, or null.
    virtual const localserver::Connection* connection(int port, int clientPort) = 0;
};
