/*
 * Keeps each buyer's open orders between the request that places one and the report that settles
 * it. The number of room cards is fixed when the order is placed, not when it is paid. A payment
 * report takes the order off the list before crediting it, so a repeated report finds nothing and
 * adds nothing. A failure report takes it off without credit.
 */
#include "localserver/hall/ShopService.h"

#include "localserver/hall/HallService.h"

namespace localserver {
namespace {

constexpr int kSimulatedPayment = 1;
constexpr size_t kOrderNumberLength = 24;
constexpr size_t kMaxOpenOrders = 100;

}  // namespace

ShopService::ShopService(Server& server) : server_(server) {
    server.on(Port::Hall, this, &ShopService::onOrder);
    server.on(Port::Hall, this, &ShopService::onPaid);
    server.on(Port::Hall, this, &ShopService::onNotPaid);
}

void ShopService::onOrder(Session& session, const CMD_Trade_Query_Dingdan& request) {
    const std::optional<int32_t> roomCards = priceNumberOf(request.group, request.item);
    if (!roomCards) return session.send(CMD_Trade_Dingdan_Refused::kCommand);

    std::list<OpenOrder>& orders = ordersByBuyer_[session.user().id];
    // At the limit the oldest order makes room: after a 101st request, a report for the first
    // number is ignored.
    if (orders.size() == kMaxOpenOrders) orders.pop_front();
    orders.push_back({randomSecret(kOrderNumberLength), *roomCards});

    CMD_Trade_Dingdan answer;
    answer.orderId = request.orderId;
    answer.interfaceType = kSimulatedPayment;
    answer.externalOrderNumber.assign(orders.back().number);
    session.send(answer);
}

void ShopService::onPaid(Session& session, const CMD_Trade_PayResult_Report& report) {
    User& buyer = session.user();
    // The search covers the sender's own orders only, so a number issued to another buyer gets no
    // cards and no answer.
    const std::optional<int> roomCards = close(buyer, report.externalOrderNumber.str());
    if (!roomCards) return;
    server_.service<HallService>().changeRoomCards(buyer, *roomCards);
    session.send(CMD_Trade_PayResult{.userId = buyer.id, .roomCards = buyer.roomCards});
}

void ShopService::onNotPaid(Session& session, const CMD_Trade_PayFailure_Report& report) {
    close(session.user(), report.externalOrderNumber.str());
}

std::optional<int> ShopService::close(const User& buyer, const std::string& number) {
    std::list<OpenOrder>& orders = ordersByBuyer_[buyer.id];
    const auto order = std::ranges::find(orders, number, &OpenOrder::number);
    if (order == orders.end()) return std::nullopt;
    // Read before the erase, which destroys the order.
    const int roomCards = order->roomCards;
    orders.erase(order);
    return roomCards;
}

}  // namespace localserver
