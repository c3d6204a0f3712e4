#pragma once

#include <cstdint>

/// When the report of a successful payment (zhifu) is due again. The server confirms none, so it always will be.
class ZhiFuResult_Success_UnPost_Trade_Msg {
public:
    /// `posted` says whether the first report went out.
    ZhiFuResult_Success_UnPost_Trade_Msg(int orderId, bool posted);

    int GetPurseIDIndex() const { return orderId_; }
    bool CheckNeedRePostData() const;
    /// The report has just been tried again.
    void OnNowPostData(bool sent);
    /// Whether it was paid by the general-purpose (tongyong) method, which no order is.
    static bool IsTongYongZhifu() { return false; }

private:
    int orderId_;
    bool posted_;
    int64_t lastPostSeconds_;
};

/// The one kind there is: that of the platform's payment.
using AddtionCommon_Success_UnPost_Trade_Msg = ZhiFuResult_Success_UnPost_Trade_Msg;
