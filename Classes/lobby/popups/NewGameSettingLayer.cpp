#include "lobby/popups/NewGameSettingLayer.h"

#include "account/DevuvMJManager.h"
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/login/DDZSelectTecentLoginLayer.h"
#include "account/login/DDZSelectTecentLoginManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/DebugLog.h"
#include "engine/Engine.h"
#include "net/CNetWorkOpUtils.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

constexpr int kSpinnerZ = 60;

}  // namespace

NewGameSettingLayer* NewGameSettingLayer::create() {
    return make<NewGameSettingLayer>();
}

NewGameSettingLayer::NewGameSettingLayer() {
    initLayer("set.csb")->require<Button>("btn_set_exit")->onClick([this] { onMenuExitLogon(); });
}

void NewGameSettingLayer::onKeyReleased(Key key) {
    // Closing would take the second half of the logout with it, and strand the player in a hall without connections.
    if (!loggingOut_) VolumeSettingLayer::onKeyReleased(key);
}

void NewGameSettingLayer::onMenuExitLogon() {
    log::debug(kLogTag, "Exit login");
    loggingOut_ = true;
    addChild(ZJHCommonLoadingDlg::node(), kSpinnerZ);
    // At once, or a payment report that falls due within the second would log this player on again.
    CUserInfoManager::GetInstance()->ClearLoginInfo();
    CNetWorkOpUtils::GetInstance()->CloseSocket(
        ZJHUserInfoLogicManager::GetInstance()->GetCurrentActiveGameHallTCPID());
    CNetWorkOpUtils::GetInstance()->CloseSocket(DevuvMJManager::GetInstance()->GetCurDevuvGameSeviceID());
    scheduleOnce("logOut", 1, &FD_ExitLogou);
}

void NewGameSettingLayer::FD_ExitLogou() {
    // Again, because the answer to a logon may have been waiting for the pump.
    CUserInfoManager::GetInstance()->ClearLoginInfo();
    DDZSelectTecentLoginManager::GetInstance()->Zhuxiao();
    Director::instance().replaceScene(DDZSelectTecentLoginLayer::scence());
}
