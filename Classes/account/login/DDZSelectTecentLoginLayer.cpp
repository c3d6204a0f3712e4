#include "account/login/DDZSelectTecentLoginLayer.h"

#include <utility>

#include "account/LogonMessages.h"
#include "account/login/DDZNewNetLoginLayer.h"
#include "account/login/DDZNew_WeixinQQLogin_NetLoginLayer.h"
#include "account/user/CUserInfoManager.h"
#include "app/JNIDataHelper.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "net/CNetWorkOpUtils.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

constexpr int kTipZ = 35;
constexpr int kSpinnerZ = 60;
constexpr float kTipSeconds = 1.5f;
constexpr double kLeaveDelay = 1.0;
constexpr double kResumeDelay = 0.1;

Server_Config_Login_Type_Data& loginTypes() {
    return ZJHGLobalData::GetInstace()->loginTypeData;
}

}  // namespace

Scene* DDZSelectTecentLoginLayer::scence() {
    return Scene::holding(make<DDZSelectTecentLoginLayer>());
}

DDZSelectTecentLoginLayer::DDZSelectTecentLoginLayer() : backdrop_(*this), connectionId_(loginServerConnection()) {
    backdrop_.weChatButton->onClick([this] { onButtonStartLogin(); });
    backdrop_.guestButton->onClick([this] { onButtonStartAutoLogin(); });
    backdrop_.loadingFrame->setVisible(false);
    ChangeShowYuokeDengLuDiaplyType(loginTypes().m_youke_denglu_show_type, loginTypes().m_youke_denglu_show_para);
    setKeysEnabled(true);

    DDZSelectTecentLoginManager::GetInstance()->RegSelectTecentLogin_EventLisnter(this);
    DownloadFileInfoManager::GetInstance()->RegDownloadEventLisnter(this);
    resumeKeptAuthorisation();

    CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
    CNetWorkOpUtils::GetInstance()->Connect(connectionId_);
    schedule(
        "NetEventPool", CNetWorkOpUtils::kPumpInterval, [this] { NetEventPool(); }, CNetWorkOpUtils::kFirstPumpDelay);
}

void DDZSelectTecentLoginLayer::onKeyReleased(Key) {
    if (childByTag(ZJHCommonLoadingDlg::kTag)) {
        RemoveLoadingLayer();
    } else {
        Director::instance().end();
    }
}

// The login server

void DDZSelectTecentLoginLayer::NetEventPool() {
    CNetWorkOpUtils::GetInstance()->NetEventPoolMsg();
    DDZSelectTecentLoginManager::GetInstance()->EventPoolMsg();
}

int DDZSelectTecentLoginLayer::OnNetWorkEvent(const NetWorkEventData& event) {
    if (event.nServiceID != connectionId_) return 0;
    if (event.nEventType == TCP_EVENT_LINK) CNetWorkOpUtils::GetInstance()->Send(connectionId_, makeLoginTypeQuery());
    if (event.nEventType == TCP_EVENT_READ) OnTCPReadEvent(event);
    return 1;
}

void DDZSelectTecentLoginLayer::OnTCPReadEvent(const NetWorkEventData& event) {
    if (event.command() != CMD_GP_LoginTypeInfo::kCommand) return;
    if (const auto info = readRecord<CMD_GP_LoginTypeInfo>(event.payload())) {
        storeLoginTypes(*info, 0);
        ChangeShowYuokeDengLuDiaplyType(info->guestShowType, info->guestShowParameter);
    }
}

void DDZSelectTecentLoginLayer::ChangeShowYuokeDengLuDiaplyType(int /*guestShowType*/, int /*guestShowParameter*/) {
    backdrop_.guestButton->setVisible(false);
    backdrop_.weChatButton->setX(VisibleRect::center().x);
}

// Logging in

void DDZSelectTecentLoginLayer::onButtonStartAutoLogin() {
    loginTypes().m_cur_login_type = Server_Config_Login_Type_Data::kGuestLogin;
    Director::instance().replaceScene(DDZNewNetLoginLayer::scence());
}

void DDZSelectTecentLoginLayer::onButtonStartLogin() {
    if (StartWeixinAutoLogin_On_Prev_Successs_Same_Day()) return;

    addChild(ZJHCommonLoadingDlg::node(), kSpinnerZ, ZJHCommonLoadingDlg::kTag);
    const std::string secret = ZJHGLobalData::GetInstace()->GetWeixinAppSecret();
    waitingForSecret_ = secret.empty();
    if (waitingForSecret_) {
        DownloadFileInfoManager::GetInstance()->DownloadAppSecretLocal();
    } else {
        JNIDataHelper::SendWXLoginRequest(secret);
    }
}

bool DDZSelectTecentLoginLayer::StartWeixinAutoLogin_On_Prev_Successs_Same_Day() {
    const CUserInfoManager* users = CUserInfoManager::GetInstance();
    if (!users->canReuseWeChatLogin()) return false;
    const SavedLoginRecord& saved = users->savedWeChatLogin().login;
    const JavaNotifyData identity{.loginType = saved.loginType, .unionId = saved.unionId.str()};
    Director::instance().replaceScene(DDZNew_WeixinQQLogin_NetLoginLayer::scence(identity, /*reportHeadImage=*/false));
    return true;
}

void DDZSelectTecentLoginLayer::Notify_WX_AppSecret_Download_Event(int ok, const std::string& /*secret*/) {
    if (!std::exchange(waitingForSecret_, false)) return;
    const std::string secret = ZJHGLobalData::GetInstace()->GetWeixinAppSecret();
    if (ok && !secret.empty()) {
        JNIDataHelper::SendWXLoginRequest(secret);
    } else {
        fail("微信信息请求失败,请检查网络稍后再试!", 40);
    }
}

void DDZSelectTecentLoginLayer::On_WeixinQQ_Login_Event_Notify(const JavaNotifyData& result) {
    if (result.ok && !result.unionId.empty()) {
        accept(result, kLeaveDelay);
    } else {
        fail("登陆失败", 48);
    }
}

void DDZSelectTecentLoginLayer::resumeKeptAuthorisation() {
    const auto kept = DDZSelectTecentLoginManager::GetInstance()->keptResult();
    if (!kept || kept->loginType <= kLoginTypeGuest || kept->unionId.empty()) return;
    const SavedLoginRecord& saved = CUserInfoManager::GetInstance()->savedGuestLogin();
    if (kept->loginType == saved.loginType && kept->unionId == saved.unionId.str()) accept(*kept, kResumeDelay);
}

void DDZSelectTecentLoginLayer::accept(const JavaNotifyData& result, double delay) {
    if (std::exchange(resultTaken_, true)) return;
    scheduleOnce("JavaLoginSuccess", delay, [this, result] { JavaLoginSuccess(result); });
}

void DDZSelectTecentLoginLayer::JavaLoginSuccess(const JavaNotifyData& result) {
    loginTypes().m_cur_login_type = Server_Config_Login_Type_Data::kWeChatLogin;
    Director::instance().replaceScene(DDZNew_WeixinQQLogin_NetLoginLayer::scence(result, /*reportHeadImage=*/true));
}

void DDZSelectTecentLoginLayer::fail(const std::string& tip, float fontSize) {
    ShowTipTextDlgAuto2(*this, tip, VisibleRect::center(), kTipSeconds, fontSize, kTipZ);
    RemoveLoadingLayer();
}

void DDZSelectTecentLoginLayer::RemoveLoadingLayer() {
    removeChildByTag(ZJHCommonLoadingDlg::kTag);
}
