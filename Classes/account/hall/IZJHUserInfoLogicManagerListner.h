#pragma once

#include <cstdint>
#include <string>

/// Hears what the hall server reports. The stores are up to date by the time of each call.
class IZJHUserInfoLogicManagerListner {
public:
    virtual void OnMainhallLoginInSuccessEvent() {}
    virtual void OnSendFriendGiftSucess(uint32_t /*from*/, uint32_t /*to*/, int /*first*/, int /*second*/) {}
    virtual void OnSendFriendGiftError() {}
    virtual void OnRecvBroadcastMsg(bool /*system*/, const std::string& /*text*/) {}
    /// A quick purchase went through.
    virtual void OnRecvTradeFastGoumaiSuccessMsg(uint32_t /*userId*/, int /*first*/, int /*second*/) {}
    /// A show of admiration for another player was accepted.
    virtual void OnRecvCongBaOtherUserSuccessMsg() {}
    /// The player's room cards have changed.
    virtual void On_Refresh_User_JifenPai_Count() {}
    /// A payment was credited. The pointer is always null.
    virtual void OnRecvCommon_PayResult_Response_Addtional_Success(int /*diamonds*/, int /*money*/, int /*first*/,
                                                                   int /*second*/, void* /*extra*/) {}
    virtual void OnUserCenterDetailInfoGet() {}
    /// The card-counter data have changed.
    virtual void OnUserVipJipaiQiPurseCountAddtionData() {}
    /// A gift pack has changed.
    virtual void OnUserInfoLogicManager_LibaoDataChangeEvent() {}
    virtual void OnUserMoreGameShowTipData() {}
    /// The sign-in calendar has arrived.
    virtual void OnUserQDSigned_Data_Cur_Year_Month_Day_Info_Response() {}
    /// The seven-day sign-in has changed.
    virtual void OnUser_Qitian_Sign_Response() {}
    /// A bankruptcy subsidy was paid, or refused.
    virtual void OnGetPochanpuzhu(int /*amount*/) {}
    virtual void OnGetPochanpuzhuFailed(int /*reason*/) {}
    virtual void Notify_Event_applicationDidEnterBackground() {}
    virtual void Notify_Event_applicationWillEnterForeground() {}
    /// The promoter state in ZJHGLobalData has changed.
    virtual void On_Server_Response_TuiguanYuuan_Need_Input_Data() {}

protected:
    /// Unregisters, so that a dead listener is never called.
    ~IZJHUserInfoLogicManagerListner();
};
