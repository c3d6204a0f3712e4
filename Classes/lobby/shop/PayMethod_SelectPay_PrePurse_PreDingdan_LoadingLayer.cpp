#include "lobby/shop/PayMethod_SelectPay_PrePurse_PreDingdan_LoadingLayer.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "lobby/NetworkPump.h"
#include "lobby/shop/ShangchengPurchaseManager.h"
#include "lobby/shop/TradeRecords.h"
#include "net/PacketRoutes.h"

using namespace engine;
using OrderWait = PayMethod_SelectPay_PrePurse_PreDingdan_LoadingLayer;

namespace {

/// The listener is told from a timer, outside the pump.
constexpr double kTellDelay = 0.01;

}  // namespace

OrderWait* OrderWait::create(Listener* listener) {
    return make<OrderWait>(listener);
}

OrderWait::PayMethod_SelectPay_PrePurse_PreDingdan_LoadingLayer(Listener* listener) : listener_(listener) {
    swallowTouches();
}

void OrderWait::InitData(const Addtion_Common_Dingdan_purseMsgDate& order) {
    order_ = order;
    showWait();
    listen();
    schedulePump(*this);
    postGetDingDanDate();
}

void OrderWait::showWait() {
    addChild(make<ColorLayer>(Color{144, 141, 136, 220}), 1);
    addChildAt(make<Label>("正在向服务器请求生成订单号.", 26), VisibleRect::center() - Vec2{50, 45}, 3);
    addChildAt(make<Sprite>("imges/loading_icon.png"), VisibleRect::center() - Vec2{0, 105}, 4)
        ->runAction(act::forever(act::rotateBy(1, 220)));
}

void OrderWait::postGetDingDanDate() {
    ZJHGLobalData* config = ZJHGLobalData::GetInstace();
    CMD_Trade_Query_Dingdan request;
    request.userId = order_.buyerId;
    request.gameVersion = config->GetGameVersion();
    request.priceNumber = order_.idiamondcount;
    request.priceInFen = order_.ipricefen;
    request.orderId = order_.orderId;
    request.channelId = config->GetGameQudaoID();
    request.group = order_.ipursetype;
    request.item = order_.isubtype;
    request.productId = order_.productId;
    request.appId.assign(order_.appId);
    request.appKey.assign(order_.appKey);
    request.channelName.assign(ShangchengPurchaseManager::GetMainGameChannelName());
    request.carrier.assign(config->GetTelPhoneOperator());
    ZJHUserInfoLogicManager::GetInstance()->send(request);
}

void OrderWait::OnTCPReadEvent(const NetWorkEventData& event) {
    static constexpr PacketRoute<OrderWait> kRoutes[] = {
        route<&OrderWait::postGetDingDanDate>(CMD_MainHall_LogonInfoNotify::kCommand),
        route<&OrderWait::onNumbered>(),
        route<&OrderWait::onRefused>(CMD_Trade_Dingdan_Refused::kCommand),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void OrderWait::onNumbered(const CMD_Trade_Dingdan& answer) {
    if (answer.orderId != order_.orderId || isScheduled("numbered")) return;
    order_.interfaceType = answer.interfaceType;
    order_.sExtrOrderNo = answer.externalOrderNumber.str();
    order_.scpprivateinfo = answer.privateInfo.str();
    order_.notifyurl = answer.notifyUrl.str();
    scheduleOnce("numbered", kTellDelay, [this] { ResponseTradeMsg(); });
}

void OrderWait::onRefused() {
    scheduleOnce("refused", kTellDelay, [this] { RealLeave(); });
}

void OrderWait::ResponseTradeMsg() {
    if (Listener* listener = std::exchange(listener_, nullptr)) {
        listener->OnResponseTradeMsg_AllAotuSelectPay_PrePurse_PreDingdan(order_);
    }
}

void OrderWait::RealLeave() {
    fail(Listener::kNoOrder, "获取订单失败,暂时不能支付!");
}

void OrderWait::OnMainHallServerNotFind() {
    fail(Listener::kServerNotFound, "服务器问题,无法下订单,请稍后再试!");
}

void OrderWait::fail(Listener::Failure code, const std::string& text) {
    // Told once: a later answer to a request sent again would otherwise start a payment after "failed" was shown.
    if (Listener* listener = std::exchange(listener_, nullptr)) {
        listener->OnLoading_AllAotuSelectPay_PrePurse_PreDingdan_Result(code, text);
    }
}
