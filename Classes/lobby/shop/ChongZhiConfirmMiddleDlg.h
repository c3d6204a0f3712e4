#pragma once

#include "lobby/shop/PayMethod_SelectPay_PrePurse_PreDingdan_LoadingLayer.h"
#include "widgets/ZFModelLayer.h"

/// One purchase (chongzhi), from the tap on a pack to the start of its payment. It has no look of its own.
class ChongZhiConfirmMiddleDlg : public ZFModelLayer,
                                 public PayMethod_SelectPay_PrePurse_PreDingdan_LoadingResultListner {
public:
    static ChongZhiConfirmMiddleDlg* create(int group, int item);
    ChongZhiConfirmMiddleDlg(int group, int item) : group_(group), item_(item) {}

    /// Asks for an order number; the payment starts when that comes.
    void StartAutoPay();

    void OnLoading_AllAotuSelectPay_PrePurse_PreDingdan_Result(Failure code, const std::string& text) override;
    void OnResponseTradeMsg_AllAotuSelectPay_PrePurse_PreDingdan(
        const Addtion_Common_Dingdan_purseMsgDate& order) override;

private:
    void leaveAfter(double seconds);

    int group_;
    int item_;
};
