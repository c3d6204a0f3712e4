#pragma once

#include <map>

#include "lobby/shop/Addtion_Common_Dingdan_purseMsgDate.h"
#include "lobby/shop/ZhiFuResult_Success_UnPost_Trade_Msg.h"
#include "net/MyThreadLock.h"

/// The shop's (shangcheng) bookkeeping of purchases ("purse"): it keeps the orders for as long as the process lives,
/// and reports their payments to the hall server. Engine thread only, except for looking an order up.
class ShangchengPurchaseManager {
public:
    using Order = Addtion_Common_Dingdan_purseMsgDate;

    static ShangchengPurchaseManager* GetInstance();

    static std::string GetAppId();
    static std::string GetAppKey() { return ""; }
    static std::string GetMainGameChannelName();
    /// The price number; the smallest pack's for what the shop does not sell.
    static int GetPurseTypePrice(int group, int item);
    /// The product's name; "" for what the shop does not sell.
    static std::string GetPurse_Tip_Price_Data(int group, int item);

    /// Takes the next order id.
    int GetCurPurseIdIndex() { return nextOrderId_++; }
    /// Records an order that the hall server has numbered.
    void SetLast_Addtion_Common_purseMsgDate(const Order& order);

    // Each of these gives null when there is no such order.

    /// The newest order of that interface type.
    const Order* GetLastInterfaceType_Dingdan_ID_Extrno(int interfaceType) const;
    /// The oldest order with that external number.
    const Order* FindDingdanDataByExtronoAndType(int interfaceType, const std::string& externalNumber) const;
    const Order* FindDingdanDataByID(int orderId) const;

    /// Reports how the payment of the newest order of that interface type ended. From 1 up, `result` means paid.
    void OnCommonAddtionPayResult(int interfaceType, int result, int unused, int extra);
    /// Whether a report of the logged-in player's is due again.
    bool HasUnSuccessPostPurse() const;
    /// Posts those, while the hall is connected.
    void PostUnSuccessPostPurse();

private:
    using Retry = ZhiFuResult_Success_UnPost_Trade_Msg;

    ShangchengPurchaseManager() = default;
    bool isDue(const Retry& retry) const;

    int nextOrderId_ = 1;
    mutable MyThreadLock ordersLock_;
    std::map<int, Order> orders_;       ///< Never shrinks, so pointers to its records stay good.
    mutable MyThreadLock retriesLock_;  ///< Taken before the other.
    std::map<int, Retry> retries_;
};
