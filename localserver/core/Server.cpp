/*
 * Runs a single-threaded loop: a turn waits for sockets or the next timer, serves the sessions,
 * accepts newcomers, runs due timers and finally removes closed sessions. A packet finds its
 * handler in a table keyed by port and command, and a session that is not logged on reaches only
 * the routes open to anyone. Logging on ties a session to a user and tells the handlers of that
 * port. Sessions are erased in the last step, so a handler may close one while the loop over them
 * is still running.
 */
#include "localserver/core/Server.h"

#include <poll.h>

#include <stdexcept>

namespace localserver {
namespace {

constexpr size_t kMaxSessions = 256;

}  // namespace

Server::Server(Options options) : options_(std::move(options)) {
    for (const Port port : kAllPorts) {
        listeners_.try_emplace(port, options_.address, static_cast<int>(port));
    }
}

Server::~Server() {
    while (!services_.empty()) services_.pop_back();  // A later service may use an earlier one.
}

bool Server::turn(Duration longestWait) {
    const bool socketsReady = waitForSockets(std::min(longestWait, timers_.timeToNext().value_or(longestWait)));
    if (socketsReady) {
        for (Session& session : sessions_) {
            session.flush();
            session.receive([&](CMD_Command command, ByteView payload) { dispatch(session, command, payload); });
        }
        // Comes after the loop, so a newcomer is first read on the next turn, once poll has
        // watched its descriptor.
        acceptClients();
    }
    const bool timersRan = timers_.runDue();
    // The removal stands first because || stops at the first true, and closed sessions must go
    // whatever else happened.
    return removeClosedSessions() || socketsReady || timersRan;
}

bool Server::waitForSockets(Duration longestWait) {
    std::vector<pollfd> watched;
    for (const auto& [port, listener] : listeners_) watched.push_back({listener.descriptor(), POLLIN, 0});
    for (const Session& session : sessions_) {
        const short events = session.hasUnsentBytes() ? POLLIN | POLLOUT : POLLIN;
        watched.push_back({session.descriptor(), events, 0});
    }
    // Rounded up: a timer due in 300 microseconds would otherwise give poll a wait of 0, and the
    // loop would spin until it was due.
    return poll(watched.data(), watched.size(), std::chrono::ceil<std::chrono::milliseconds>(longestWait).count()) > 0;
}

void Server::acceptClients() {
    for (const auto& [port, listener] : listeners_) {
        auto socket = listener.accept();
        // At the limit a client is still accepted and its handle dropped; left in the queue, it
        // would make every poll return at once.
        if (socket && sessions_.size() < kMaxSessions) sessions_.emplace_back(std::move(socket), port);
    }
}

void Server::on(Port port, CMD_Command command, PacketHandler handler, Access access) {
    routes_[{port, command}] = {std::move(handler), access};
}

void Server::dispatch(Session& session, CMD_Command command, ByteView payload) {
    const auto found = routes_.find({session.port(), command});
    if (found == routes_.end()) return;
    const Route& route = found->second;
    if (session.isLoggedOn() || route.access == Access::Anyone) route.handler(session, payload);
}

bool Server::removeClosedSessions() {
    bool removed = false;
    // From the start each time: telling the services of one close may close another.
    for (auto session = sessions_.begin(); session != sessions_.end();) {
        if (session->isOpen()) {
            ++session;
            continue;
        }
        // The handlers get a reference to the session, so they must run before it is erased.
        logOff(*session);
        sessions_.erase(session);
        session = sessions_.begin();
        removed = true;
    }
    return removed;
}

void Server::logOn(Session& session, User& user) {
    for (Session& other : sessions_) {
        if (&other == &session || other.port() != session.port() || other.user_ != &user) continue;
        // Closed before the handlers hear of it, so that sessionOf no longer finds this session
        // when they ask.
        other.close();
        logOff(other);
    }
    // A repeated logon by the same user skips the logged-off handlers, but the logged-on ones
    // below run again.
    if (session.user_ != &user) logOff(session);
    session.user_ = &user;
    user.address = session.peerAddress();
    tell(loggedOnHandlers_, session);
}

void Server::logOff(Session& session) {
    if (session.isLoggedOn()) tell(loggedOffHandlers_, session);
    // Cleared after the handlers, which may still call session.user(). A second logOff then tells
    // nobody.
    session.user_ = nullptr;
}

void Server::tell(const SessionHandlers& handlers, Session& session) {
    for (const auto& [port, handler] : handlers) {
        if (port == session.port()) handler(session);
    }
}

Session* Server::sessionOf(uint32_t userId, Port port) {
    for (Session& session : sessions_) {
        if (session.isOpen() && session.port() == port && session.isLoggedOn() && session.user().id == userId) {
            return &session;
        }
    }
    return nullptr;
}

void Server::cutConnections(Port port) {
    for (Session& session : sessions_) {
        if (session.port() == port) session.close();
    }
}

void* Server::findService(std::type_index type) const {
    for (const auto& [serviceType, service] : services_) {
        if (serviceType == type) return service.get();
    }
    throw std::logic_error(std::string("no such service: ") + type.name());
}

}  // namespace localserver
