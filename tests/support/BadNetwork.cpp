/*
 * Relays packets between the game and the server's sessions, and can split, delay, hold or lose
 * them on the way. A turn first takes over new sessions by swapping their sockets, then carries
 * both directions of each link and drops the links closed at both ends. carry reads whole packets
 * from one end, and enqueue puts them as timed pieces into the other end's queue, where swallow
 * and hold take effect.
 */
#include "tests/support/BadNetwork.h"

#include <sys/socket.h>

using namespace localserver;

namespace {

// A session already taken over has an AF_UNIX socket, so this test keeps it from being taken twice
// before its first byte.
bool leadsToTheGame(const Session& session) {
    int domain = 0;
    socklen_t size = sizeof domain;
    return getsockopt(session.descriptor(), SOL_SOCKET, SO_DOMAIN, &domain, &size) == 0 && domain == AF_INET;
}

}  // namespace

BadNetwork::End::End(int descriptor) : connection(std::make_unique<SocketHandle>(descriptor)) {
    connection.setAnswersHeartbeats(false);
}

// An End queues what goes out to its own side, so kToServer picks the server's end. The pointers
// hold as long as the link lives, because a list does not move its elements.
std::vector<BadNetwork::End*> BadNetwork::endsOf(Port port, Way way) {
    std::vector<End*> ends;
    for (Link& link : links_) {
        if (link.port == port && (way & kToServer)) ends.push_back(&link.server);
        if (link.port == port && (way & kToGame)) ends.push_back(&link.game);
    }
    return ends;
}

void BadNetwork::swallow(Port port, Way way) {
    for (End* end : endsOf(port, way)) end->swallows = true;
}

void BadNetwork::hold(Port port, Way way, double seconds) {
    for (End* end : endsOf(port, way)) end->heldUntil = inSeconds(seconds);
}

bool BadNetwork::isClear(Port port) const {
    const auto clear = [this](const End& end) {
        return end.connection.isOpen() && !end.swallows && end.waiting.empty() && end.heldUntil <= inSeconds(0);
    };
    return std::ranges::any_of(
        links_, [&](const Link& link) { return link.port == port && clear(link.game) && clear(link.server); });
}

void BadNetwork::cut(Port port) {
    links_.remove_if([port](const Link& link) { return link.port == port; });
}

void BadNetwork::refuseFor(double seconds) {
    refusesUntil_ = inSeconds(seconds);
}

bool BadNetwork::turn() {
    bool busy = takeOverNewSessions();
    for (Link& link : links_) {
        busy |= carry(link.game, link.server);
        busy |= carry(link.server, link.game);
    }
    const auto closed = [](const Link& link) {
        return !link.game.connection.isOpen() && !link.server.connection.isOpen();
    };
    // The removal stands first because a busy turn would otherwise skip it.
    return links_.remove_if(closed) > 0 || busy;
}

/// The server reads a new session only on its next turn. By then its socket has been swapped for one that leads here.
bool BadNetwork::takeOverNewSessions() {
    bool found = false;
    for (Session& session : server_.sessions()) {
        if (!session.isOpen() || session.bytesReceived() > 0 || !leadsToTheGame(session)) continue;
        found = true;
        int pair[2];
        if (inSeconds(0) < refusesUntil_ || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
            session.close();
            continue;
        }
        // The game's socket must be duplicated before dup2 replaces it under the session's
        // descriptor. The temporary handle then closes pair[1], of which the session keeps the
        // copy.
        links_.emplace_back(session.port(), dup(session.descriptor()), pair[0]);
        dup2(SocketHandle(pair[1]).descriptor(), session.descriptor());
    }
    return found;
}

bool BadNetwork::carry(End& from, End& to) {
    bool busy = false;
    from.connection.receive([&](CMD_Command command, ByteView payload) {
        Bytes packet;
        if (appendPacket(packet, command, payload)) enqueue(to, packet);
        busy = true;
    });
    if (to.swallows) to.waiting.clear();
    // Only the front piece is looked at, so bytes keep their order: one due in 0.3 seconds also
    // holds back a later one that is due now.
    for (; !to.waiting.empty() && std::max(to.waiting.front().due, to.heldUntil) <= inSeconds(0);
         to.waiting.pop_front()) {
        to.connection.sendRaw(to.waiting.front().bytes);
        busy = true;
    }
    to.connection.flush();
    // A close is passed on after the last waiting piece, and not at all while swallowing, since
    // that end must not be told.
    if (!from.connection.isOpen() && to.waiting.empty() && !to.swallows) to.connection.close();
    return busy;
}

void BadNetwork::enqueue(End& to, ByteView packet) {
    while (!packet.empty()) {
        const bool bad = longestDelay_ > 0;
        // At least one byte is taken, so the loop ends. With 10 bytes left, a remainder of 3 takes
        // 1 + 3 = 4 and leaves 6 for the next round.
        const size_t size = bad && random_() % 2 == 0 ? 1 + random_() % packet.size() : packet.size();
        const double delay = bad && random_() % 4 == 0 ? longestDelay_ * (random_() % 100) / 100 : 0;
        to.waiting.push_back({inSeconds(delay), Bytes(packet.begin(), packet.begin() + size)});
        packet = packet.subspan(size);
    }
}

BadNetwork::Time BadNetwork::inSeconds(double seconds) const {
    return server_.options().now() + std::chrono::duration_cast<Time>(std::chrono::duration<double>(seconds));
}

bool BadNetwork::listensOn(int port) const {
    return std::ranges::count(kAllPorts, static_cast<Port>(port)) > 0;
}

const Connection* BadNetwork::connection(int port, int clientPort) {
    for (const Link& link : links_) {
        // The session's own socket now leads here, so the client's port can only be read from the
        // game's end.
        const Connection& toGame = link.game.connection;
        if (toGame.isOpen() && link.port == Port(port) && toGame.peerPort() == clientPort) return &toGame;
    }
    return nullptr;
}
