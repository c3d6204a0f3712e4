/*
 * Times the repeats of one order's payment report by whether it has gone out yet.
 */
#include "lobby/shop/ZhiFuResult_Success_UnPost_Trade_Msg.h"

#include "app/ZJHGLobalData.h"

namespace {

constexpr int64_t kRetrySeconds = 30;
constexpr int64_t kRepeatSeconds = 120;

}  // namespace

ZhiFuResult_Success_UnPost_Trade_Msg::ZhiFuResult_Success_UnPost_Trade_Msg(int orderId, bool posted)
    : orderId_(orderId), posted_(posted), lastPostSeconds_(posted ? ZJHGLobalData::GetTickCountSec() : 0) {}

bool ZhiFuResult_Success_UnPost_Trade_Msg::CheckNeedRePostData() const {
    const int64_t waited = ZJHGLobalData::GetTickCountSec() - lastPostSeconds_;
    // A last post of 0 means none was tried, so it is due at once; a failed try waits 30 seconds,
    // a posted report more than 120.
    return posted_ ? waited > kRepeatSeconds : lastPostSeconds_ == 0 || waited >= kRetrySeconds;
}

void ZhiFuResult_Success_UnPost_Trade_Msg::OnNowPostData(bool sent) {
    lastPostSeconds_ = ZJHGLobalData::GetTickCountSec();
    posted_ = posted_ || sent;
}
