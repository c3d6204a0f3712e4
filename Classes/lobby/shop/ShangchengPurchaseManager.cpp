/*
 * Keeps the shop's orders and tells the hall server how their payments ended. A payment result is
 * matched to the newest order of its interface type and sends either a failure report, which is
 * not repeated, or a success report, which also gets a retry record under the order's id.
 * HasUnSuccessPostPurse and PostUnSuccessPostPurse both let isDue decide what to repeat. A retry
 * record holds only the order id and the timing, so each repeat is rebuilt from the stored order.
 */
#include "lobby/shop/ShangchengPurchaseManager.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/records/AppSecretFile.h"
#include "account/user/CUserInfoManager.h"
#include "app/ZJHGLobalData.h"
#include "lobby/shop/TradeRecords.h"

using Order = ShangchengPurchaseManager::Order;

namespace {

constexpr size_t kLongestOrderNumber = 99;

ZJHUserInfoLogicManager& hall() {
    return *ZJHUserInfoLogicManager::GetInstance();
}

/// What both reports say of an order.
template <class Report>
Report reportOn(const Order& order) {
    // Fields not set here keep the record's defaults, such as alwaysThree = 3 in the failure
    // report.
    Report report;
    // The buyer's id, not that of whoever is logged in now: the server would credit another player with the cards.
    report.userId = order.buyerId;
    report.interfaceType = order.interfaceType;
    report.orderId = order.orderId;
    report.externalOrderNumber.assign(order.GetExtrOrderNo(), kLongestOrderNumber);
    report.channelId = ZJHGLobalData::GetInstace()->GetGameQudaoID();
    return report;
}

// Leaves paymentExtra and isFirst at 0, which is how a repeat goes out; the first report sets them
// afterwards.
CMD_Trade_PayResult_Report paymentReport(const Order& order) {
    auto report = reportOn<CMD_Trade_PayResult_Report>(order);
    report.priceNumber = order.idiamondcount;
    report.productId = order.productId;
    report.priceInFen = order.ipricefen;
    report.group = order.ipursetype;
    report.item = order.isubtype;
    return report;
}

}  // namespace

ShangchengPurchaseManager* ShangchengPurchaseManager::GetInstance() {
    static ShangchengPurchaseManager instance;
    return &instance;
}

// Products

std::string ShangchengPurchaseManager::GetAppId() {
    return kWeChatAppId;
}

std::string ShangchengPurchaseManager::GetMainGameChannelName() {
    return ZJHGLobalData::GetInstace()->GetMyChannelName();
}

int ShangchengPurchaseManager::GetPurseTypePrice(int group, int item) {
    // Item 3 of group 37 gives 88; item 5 does not exist and gives 6.
    return priceNumberOf(group, item).value_or(kRoomCardPacks[0]);
}

std::string ShangchengPurchaseManager::GetPurse_Tip_Price_Data(int group, int item) {
    const std::optional<int32_t> price = priceNumberOf(group, item);
    return price ? std::to_string(*price) : "";
}

// Orders

void ShangchengPurchaseManager::SetLast_Addtion_Common_purseMsgDate(const Order& order) {
    const std::lock_guard guard(ordersLock_);
    orders_[order.orderId] = order;
}

const Order* ShangchengPurchaseManager::GetLastInterfaceType_Dingdan_ID_Extrno(int interfaceType) const {
    const std::lock_guard guard(ordersLock_);
    // Ids come from a rising counter, so walking the map backwards meets the newest order first.
    const auto found = std::find_if(orders_.rbegin(), orders_.rend(),
                                    [&](const auto& entry) { return entry.second.interfaceType == interfaceType; });
    return found == orders_.rend() ? nullptr : &found->second;
}

const Order* ShangchengPurchaseManager::FindDingdanDataByExtronoAndType(int interfaceType,
                                                                        const std::string& externalNumber) const {
    const std::lock_guard guard(ordersLock_);
    for (const auto& [id, order] : orders_) {
        if (order.interfaceType == interfaceType && order.GetExtrOrderNo() == externalNumber) return &order;
    }
    return nullptr;
}

const Order* ShangchengPurchaseManager::FindDingdanDataByID(int orderId) const {
    const std::lock_guard guard(ordersLock_);
    return orders_.contains(orderId) ? &orders_.at(orderId) : nullptr;
}

// Reports

void ShangchengPurchaseManager::OnCommonAddtionPayResult(int interfaceType, int result, int /*unused*/, int extra) {
    const Order* newest = GetLastInterfaceType_Dingdan_ID_Extrno(interfaceType);
    if (!newest) return;
    if (result < 1) {
        hall().send(reportOn<CMD_Trade_PayFailure_Report>(*newest));
        return;
    }
    // Not null, since the newest order at least matches itself. When older orders share its
    // external number the oldest is reported, so one payment keeps to one order id.
    const Order& order = *FindDingdanDataByExtronoAndType(interfaceType, newest->GetExtrOrderNo());
    CMD_Trade_PayResult_Report report = paymentReport(order);
    report.paymentExtra = extra;
    report.isFirst = 1;
    // With the link down the report counts as unsent whatever send returned, which makes it due
    // again at once.
    const bool sent = hall().send(report) && hall().isLinkUp();

    const std::lock_guard guard(retriesLock_);
    // An order that already has a retry record keeps it and its timing, since emplace does not
    // replace.
    retries_.emplace(order.orderId, AddtionCommon_Success_UnPost_Trade_Msg(order.orderId, sent));
}

// Callers hold retriesLock_ and the lookup takes ordersLock_, so code that holds ordersLock_ must
// not call this. The lookup finds each retry's order because orders are not erased.
bool ShangchengPurchaseManager::isDue(const Retry& retry) const {
    const CUserInfoManager* users = CUserInfoManager::GetInstance();
    // Only while the buyer is logged in: a due report would log a player on again after a logout, or go out on
    // another player's connection.
    return retry.CheckNeedRePostData() && users->IsUserLoginedMainHallSucccessded() &&
           users->loggedInUserId() == FindDingdanDataByID(retry.GetPurseIDIndex())->buyerId;
}

bool ShangchengPurchaseManager::HasUnSuccessPostPurse() const {
    const std::lock_guard guard(retriesLock_);
    return std::ranges::any_of(retries_, [this](const auto& entry) { return isDue(entry.second); });
}

void ShangchengPurchaseManager::PostUnSuccessPostPurse() {
    // Trying without a link would restart the wait of each due report for nothing.
    if (!hall().isLinkUp()) return;
    const std::lock_guard guard(retriesLock_);
    for (auto& [orderId, retry] : retries_) {
        if (isDue(retry)) retry.OnNowPostData(hall().send(paymentReport(*FindDingdanDataByID(orderId))));
    }
}
