/*
 * Sets up the local server for tests with all its services, and lets the test network look up its
 * ports and open sessions. pacedOptions starts from testOptions and changes only the pauses, the
 * seed and the number of players.
 */
#include "tests/support/InProcessServer.h"

#include "engine/platform/Clock.h"
#include "localserver/Services.h"
#include "tests/support/BuildPaths.h"

using namespace localserver;

Options InProcessServer::testOptions() {
    Options options;
    options.address = testAddress();
    options.resourceFolder = buildRoot() / "res";
    options.noPauses = true;
    // Server and game share one clock, so time stepped in a test passes for both.
    options.now = engine::Clock::wall;
    return options;
}

Options InProcessServer::pacedOptions(uint32_t seed, int players) {
    Options options = testOptions();
    options.noPauses = false;
    options.seed = seed;
    options.players = players;
    return options;
}

InProcessServer::InProcessServer(Options options) : Server(std::move(options)) {
    addAllServices(*this);
}

bool InProcessServer::listensOn(int port) const {
    return std::ranges::count(kAllPorts, static_cast<Port>(port)) > 0;
}

const Connection* InProcessServer::connection(int port, int clientPort) {
    for (const Session& session : sessions()) {
        if (session.isOpen() && session.port() == Port(port) && session.peerPort() == clientPort) return &session;
    }
    return nullptr;
}
