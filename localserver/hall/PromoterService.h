#pragma once

#include "lobby/LobbyRecords.h"
#include "localserver/core/Server.h"

namespace localserver {

/// Binds a player, once, to the promoter who invited them. Any other user can be one.
class PromoterService {
public:
    explicit PromoterService(Server& server);

private:
    void onBind(Session& session, const CMD_MainHall_BindTuiguangYuan& request);

    Server& server_;
};

}  // namespace localserver
