/*
 * Lets a hall user name another user as promoter, and reports the present state to a client that
 * asks. A user who already has a promoter is refused.
 */
#include "localserver/hall/PromoterService.h"

#include "localserver/hall/HallService.h"

namespace localserver {
namespace {

void refuse(Session& session, std::string_view reason) {
    CMD_MainHall_BindTuiguangYuanFailure refusal;
    refusal.text.assign(reason);
    session.send(refusal);
}

}  // namespace

PromoterService::PromoterService(Server& server) : server_(server) {
    server.on(Port::Hall, CMD_MainHall_QueryTuiguangYuan::kCommand,
              [](Session& session, ByteView) { HallService::sendPromoterState(session); });
    server.on(Port::Hall, this, &PromoterService::onBind);
}

void PromoterService::onBind(Session& session, const CMD_MainHall_BindTuiguangYuan& request) {
    User& user = session.user();
    const User* promoter = server_.users().find(request.promoterId);
    // Zero means none yet. Tested first, so a bound user hears this reason even when the new id is
    // unknown.
    if (user.promoterId > 0) return refuse(session, "您已经绑定过推广员");
    // The store holds one User per id, so equal pointers mean that users named themselves.
    if (!promoter || promoter == &user) return refuse(session, "推广员不存在,请输入另一位玩家的ID");
    user.promoterId = request.promoterId;
    session.send(CMD_MainHall_BindTuiguangYuanSuccess{.promoterId = user.promoterId});
}

}  // namespace localserver
