#pragma once

#include <deque>
#include <list>
#include <random>

#include "localserver/core/Server.h"
#include "tests/support/Network.h"

/// Stands between the game and an in-process server, on every connection that is made while it lives. Until told
/// otherwise it passes everything on at once. Its delays run on the stepped clock.
class BadNetwork : private TestPeer {
public:
    using Port = localserver::Port;
    enum Way { kToServer = 1, kToGame = 2, kBothWays = kToServer | kToGame };

    explicit BadNetwork(localserver::Server& server, uint32_t seed = 1) : server_(server), random_(seed) {}

    /// Breaks packets at random bytes and holds some of the pieces back for up to that long. 0 ends it.
    void delayUpTo(double seconds) { longestDelay_ = seconds; }
    /// The present connections lose whatever goes that way from now on, and neither end is told.
    void swallow(Port port, Way way);
    /// The present connections pass nothing that way for that long, and then all of it.
    void hold(Port port, Way way, double seconds);
    /// Closes the present connections at both ends. What was on its way is lost.
    void cut(Port port);
    /// For that long, every new connection is closed at once.
    void refuseFor(double seconds);
    /// There is a connection, and nothing is held back or swallowed on it.
    bool isClear(Port port) const;

private:
    using Time = localserver::Duration;

    struct Piece {
        Time due;
        Bytes bytes;
    };
    /// Our end of the connection to one side, and what is on its way there.
    struct End {
        explicit End(int descriptor);

        localserver::Connection connection;
        std::deque<Piece> waiting;
        Time heldUntil{};
        bool swallows = false;
    };
    struct Link {
        Link(Port port, int gameSocket, int serverSocket) : port(port), game(gameSocket), server(serverSocket) {}

        Port port;
        End game, server;
    };

    bool turn() override;
    bool listensOn(int port) const override;
    const localserver::Connection* connection(int port, int clientPort) override;

    std::vector<End*> endsOf(Port port, Way way);
    bool takeOverNewSessions();
    bool carry(End& from, End& to);
    void enqueue(End& to, ByteView packet);
    Time inSeconds(double seconds) const;

    localserver::Server& server_;
    std::mt19937 random_;
    std::list<Link> links_;
    double longestDelay_ = 0;
    Time refusesUntil_{};
};
