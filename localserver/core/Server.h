#pragma once

#include <list>
#include <random>
#include <typeindex>

#include "localserver/core/Listener.h"
#include "localserver/core/Session.h"
#include "localserver/core/Timers.h"

namespace localserver {

/// Who may send a command. From anybody else it is ignored.
enum class Access { LoggedOn, Anyone };

/// Accepts clients, routes their packets to the services and runs the timers. It has no thread of its own: all of it
/// happens inside `turn`, which the program calls in a loop and a test calls between frames.
class Server {
public:
    using PacketHandler = std::function<void(Session&, ByteView)>;
    using SessionHandler = std::function<void(Session&)>;

    /// Listens on all three ports, or throws std::system_error.
    explicit Server(Options options);
    ~Server();

    /// Deals with whatever is ready or due, waiting at most that long for it. False when there was nothing.
    bool turn(Duration longestWait = {});

    /// Makes a service, whose constructor takes the server and registers its handlers.
    template <class Service>
    Service& add() {
        const auto service = std::make_shared<Service>(*this);
        services_.emplace_back(typeid(Service), service);
        return *service;
    }
    /// A service that has been added.
    template <class Service>
    Service& service() {
        return *static_cast<Service*>(findService(typeid(Service)));
    }

    /// Replaces an earlier handler of that command.
    void on(Port port, CMD_Command command, PacketHandler handler, Access access = Access::LoggedOn);
    /// `on(Port::Hall, this, &Shop::onOrder)` for `void onOrder(Session&, const Order&)`. Short payloads are ignored.
    template <class Service, class Record>
    void on(Port port, Service* service, void (Service::*handler)(Session&, const Record&),
            Access access = Access::LoggedOn) {
        const auto readAndCall = [service, handler](Session& session, ByteView payload) {
            if (const auto record = readRecord<Record>(payload)) (service->*handler)(session, *record);
        };
        on(port, Record::kCommand, readAndCall, access);
    }
    /// Hears `logOn`, in the order of registration.
    void onLoggedOn(Port port, SessionHandler handler) { loggedOnHandlers_.emplace(port, std::move(handler)); }
    /// Hears that a logged-on session has ended. Never called from inside a `send` or `close`.
    void onLoggedOff(Port port, SessionHandler handler) { loggedOffHandlers_.emplace(port, std::move(handler)); }

    /// Makes the session that user's. The user's earlier session on that port is logged off and closed first.
    void logOn(Session& session, User& user);
    /// Null when the user is not connected to that port.
    Session* sessionOf(uint32_t userId, Port port);
    std::list<Session>& sessions() { return sessions_; }
    /// As a failing network would.
    void cutConnections(Port port);

    const Options& options() const { return options_; }
    Timers& timers() { return timers_; }
    UserStore& users() { return users_; }
    /// Seeded by `Options::seed`.
    std::mt19937& random() { return random_; }

private:
    struct Route {
        PacketHandler handler;
        Access access;
    };
    using SessionHandlers = std::multimap<Port, SessionHandler>;

    bool waitForSockets(Duration longestWait);
    void acceptClients();
    void dispatch(Session& session, CMD_Command command, ByteView payload);
    bool removeClosedSessions();
    void logOff(Session& session);
    static void tell(const SessionHandlers& handlers, Session& session);
    void* findService(std::type_index type) const;

    const Options options_;
    Timers timers_{options_};
    UserStore users_;
    std::mt19937 random_{options_.seed};
    std::map<Port, Listener> listeners_;
    std::list<Session> sessions_;
    std::map<std::pair<Port, CMD_Command>, Route> routes_;
    SessionHandlers loggedOnHandlers_;
    SessionHandlers loggedOffHandlers_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
};

}  // namespace localserver
