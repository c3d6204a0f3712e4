#pragma once

#include "localserver/core/Server.h"
#include "tests/support/Network.h"

/// The local server with all its services, on `testAddress()` and the engine's clock. It runs on the test's thread,
/// inside `settleNetwork`, so a test may look into it and call it at any time.
class InProcessServer : public localserver::Server, private TestPeer {
public:
    /// No pauses, one person in a room, a fixed seed.
    static localserver::Options testOptions();
    /// The same at the pace that a person plays.
    static localserver::Options pacedOptions(uint32_t seed = 1, int players = 1);

    explicit InProcessServer(localserver::Options options = testOptions());

private:
    bool turn() override { return Server::turn(); }
    bool listensOn(int port) const override;
    const localserver::Connection* connection(int port, int clientPort) override;
};
