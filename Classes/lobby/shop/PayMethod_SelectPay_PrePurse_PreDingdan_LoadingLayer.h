#pragma once

#include "engine/scene/Layer.h"
#include "lobby/HallEventSink.h"
#include "lobby/shop/Addtion_Common_Dingdan_purseMsgDate.h"

struct CMD_Trade_Dingdan;

/// Hears how the request for an order number ended: one of the two, once.
class PayMethod_SelectPay_PrePurse_PreDingdan_LoadingResultListner {
public:
    enum Failure { kServerNotFound = 2, kNoOrder = 3 };

    /// There is no order; `text` is for the player.
    virtual void OnLoading_AllAotuSelectPay_PrePurse_PreDingdan_Result(Failure code, const std::string& text) = 0;
    /// The order, with what the hall server has added to it.
    virtual void OnResponseTradeMsg_AllAotuSelectPay_PrePurse_PreDingdan(
        const Addtion_Common_Dingdan_purseMsgDate& order) = 0;

protected:
    ~PayMethod_SelectPay_PrePurse_PreDingdan_LoadingResultListner() = default;
};

/// Covers the screen while it asks the hall server to number an order (dingdan). Its owner removes it.
class PayMethod_SelectPay_PrePurse_PreDingdan_LoadingLayer : public engine::Layer, public HallEventSink {
public:
    using Listener = PayMethod_SelectPay_PrePurse_PreDingdan_LoadingResultListner;

    static PayMethod_SelectPay_PrePurse_PreDingdan_LoadingLayer* create(Listener* listener);
    explicit PayMethod_SelectPay_PrePurse_PreDingdan_LoadingLayer(Listener* listener);

    /// Shows the wait and sends the request.
    void InitData(const Addtion_Common_Dingdan_purseMsgDate& order);
    void OnMainHallServerNotFind() override;

private:
    void onExit() override { stopListening(); }
    void showWait();
    /// Sends the request.
    void postGetDingDanDate();

    void OnTCPLinkEvent() override { postGetDingDanDate(); }
    void OnTCPReadEvent(const NetWorkEventData& event) override;
    void OnTCPCloseEvent() override { onRefused(); }
    void onNumbered(const CMD_Trade_Dingdan& answer);
    void onRefused();

    /// Hands the order over.
    void ResponseTradeMsg();
    /// Reports that there is none.
    void RealLeave();
    void fail(Listener::Failure code, const std::string& text);

    Listener* listener_;  ///< Null once it has been told.
    Addtion_Common_Dingdan_purseMsgDate order_;
};
