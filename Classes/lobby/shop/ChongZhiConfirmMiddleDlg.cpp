#include "lobby/shop/ChongZhiConfirmMiddleDlg.h"

#include "app/JNIDataHelper.h"
#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "lobby/LobbyPlayer.h"
#include "lobby/shop/ShangchengPurchaseManager.h"

using namespace engine;
using Purchases = ShangchengPurchaseManager;

namespace {

constexpr int kPriceInFen = 100;  // Of every pack.
constexpr int kProductId = 1;
constexpr int kWaitZ = 40;
constexpr int kWaitTag = 111;
constexpr float kFailureSeconds = 2;

}  // namespace

ChongZhiConfirmMiddleDlg* ChongZhiConfirmMiddleDlg::create(int group, int item) {
    return make<ChongZhiConfirmMiddleDlg>(group, item);
}

void ChongZhiConfirmMiddleDlg::StartAutoPay() {
    Purchases::Order order;
    order.orderId = Purchases::GetInstance()->GetCurPurseIdIndex();
    order.buyerId = lobbyPlayer().getUserID();
    order.ipursetype = group_;
    order.isubtype = item_;
    order.appId = Purchases::GetAppId();
    order.appKey = Purchases::GetAppKey();
    order.productId = kProductId;
    order.shangpingname = Purchases::GetPurse_Tip_Price_Data(group_, item_);
    order.idiamondcount = Purchases::GetPurseTypePrice(group_, item_);
    order.ipricefen = kPriceInFen;
    addChild(PayMethod_SelectPay_PrePurse_PreDingdan_LoadingLayer::create(this), kWaitZ, kWaitTag)->InitData(order);
}

void ChongZhiConfirmMiddleDlg::OnResponseTradeMsg_AllAotuSelectPay_PrePurse_PreDingdan(const Purchases::Order& order) {
    Purchases::GetInstance()->SetLast_Addtion_Common_purseMsgDate(order);
    JNIDataHelper::Start_Addtion_Common_Pay_Method({
        .payInterface = order.interfaceType,
        .appUserId = format("%d", static_cast<int>(order.buyerId)),
        .notifyUrl = order.notifyurl,
        .appId = order.appId,
        .appKey = order.appKey,
        .productId = order.productId,
        .diamondCount = order.idiamondcount,
        .externalOrderNumber = order.sExtrOrderNo,
        .priceInFen = order.ipricefen,
        .privateInfo = order.scpprivateinfo,
        .productName = order.shangpingname,
        .purseType = order.ipursetype,
        .subType = order.isubtype,
    });
    leaveAfter(1);
}

void ChongZhiConfirmMiddleDlg::OnLoading_AllAotuSelectPay_PrePurse_PreDingdan_Result(Failure, const std::string& text) {
    ShowTipTextDlgAuto2(text, VisibleRect::center() - Vec2{0, 40}, kFailureSeconds, 24);
    leaveAfter(kFailureSeconds);
}

void ChongZhiConfirmMiddleDlg::leaveAfter(double seconds) {
    runAction(act::sequence({act::delay(seconds), act::removeSelf()}));
}
