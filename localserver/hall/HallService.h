#pragma once

#include "localserver/core/Server.h"

namespace localserver {

/// What the hall shows: room cards, the promoter state, the announcement and the broadcast.
class HallService {
public:
    explicit HallService(Server& server);

    /// Adds to a user's room cards, or takes some, and tells the user's connections.
    void changeRoomCards(User& user, int change);
    static void sendPromoterState(Session& session);

private:
    static void greet(Session& session);

    Server& server_;
};

}  // namespace localserver
