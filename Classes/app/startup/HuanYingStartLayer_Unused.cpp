#include "account/login/DDZNewNetLoginLayer.h"
#include "account/records/LoginRecords.h"
#include "app/ZJHGLobalData.h"
#include "app/startup/HuanYingStartLayer.h"
#include "engine/scene/Director.h"
#include "net/CNetWorkOpUtils.h"

void HuanYingStartLayer::Login_Use_Auto_Login_Type() {
    ZJHGLobalData::GetInstace()->loginTypeData.m_cur_login_type = Server_Config_Login_Type_Data::kGuestLogin;
    engine::Director::instance().replaceScene(DDZNewNetLoginLayer::scence());
}

void HuanYingStartLayer::FD_ChangeToLoading_TooLongNoFankui() {
    if (!serverAnswered_) Login_Use_Auto_Login_Type();
}

void HuanYingStartLayer::PostRequestServerLoginTypeData() {
    const CMD_GP_QueryLoginType query{.channelId = ZJHGLobalData::GetInstace()->GetGameQudaoID()};
    CNetWorkOpUtils::GetInstance()->Send(loginConnectionId_, query);
}

void HuanYingStartLayer::SetDelayConnectServer(int connectionId, float seconds) {
    delayedConnectionId_ = connectionId;
    scheduleOnce("connect", seconds, [this] { ConnectServerDelay(); });
}

void HuanYingStartLayer::ConnectServerDelay() {
    CNetWorkOpUtils::GetInstance()->Connect(delayedConnectionId_);
}

void HuanYingStartLayer::NetEventPool() {
    CNetWorkOpUtils::GetInstance()->NetEventPoolMsg();
}
