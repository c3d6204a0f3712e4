#pragma once

#include "lobby/shop/TradeRecords.h"
#include "localserver/core/Server.h"

namespace localserver {

/// Numbers orders and credits their room cards. No money moves here, so the buyer's own report counts as payment.
class ShopService {
public:
    explicit ShopService(Server& server);

private:
    struct OpenOrder {
        std::string number;
        int roomCards;
    };

    void onOrder(Session& session, const CMD_Trade_Query_Dingdan& request);
    void onPaid(Session& session, const CMD_Trade_PayResult_Report& report);
    void onNotPaid(Session& session, const CMD_Trade_PayFailure_Report& report);
    /// Closes one of the user's open orders and gives its room cards; nothing when there is no such order.
    std::optional<int> close(const User& buyer, const std::string& number);

    Server& server_;
    std::map<uint32_t, std::list<OpenOrder>> ordersByBuyer_;
};

}  // namespace localserver
