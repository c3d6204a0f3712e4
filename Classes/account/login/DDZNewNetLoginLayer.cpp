/*
 * Runs the guest's logon attempts over the login connection by filling in the steps that
 * LogonScreen leaves open. Every attempt after the first closes the socket and connects afresh.
 * That close can come back as an event, so firstAttempt_, linked_ and expectsShut_ together tell
 * it apart from a real failure. The request is chosen anew for each sending from the login that
 * was read when the screen was made.
 */
#include "account/login/DDZNewNetLoginLayer.h"

#include <utility>

#include "account/LogonMessages.h"
#include "account/user/CUserInfoManager.h"
#include "app/SceneRoutes.h"
#include "app/ZJHGLobalData.h"
#include "net/CNetWorkOpUtils.h"

using namespace engine;

namespace {

CMD_GP_LogonByDevice makeDeviceLogon() {
    ZJHGLobalData* config = ZJHGLobalData::GetInstace();
    CMD_GP_LogonByDevice logon;
    logon.deviceId.assign(config->GetDEviceID());
    logon.deviceModel.assign(config->GetDeviceModel());
    logon.osVersion.assign(config->GetOSVersion());
    logon.imsi.assign(config->GetDeviceIMSI());
    logon.gameVersion = config->GetGameVersion();
    logon.channelId = config->GetGameQudaoID();
    return logon;
}

}  // namespace

Scene* DDZNewNetLoginLayer::scence() {
    return Scene::holding(make<DDZNewNetLoginLayer>(/*delayedStart=*/false));
}

DDZNewNetLoginLayer::DDZNewNetLoginLayer(bool delayedStart)
    : LogonScreen({.tipFontSize = 30,
                   .networkTipDrop = 0,
                   .refusalTipDrop = 0,
                   .noUserTipDrop = 110,
                   .firstResend = 10,
                   .resendInterval = 10,
                   .retryAfterClose = 3,
                   .leaveDelay = 0.01,
                   .reenterRoomWhenLoggedIn = true}),
      savedLogin_(CUserInfoManager::GetInstance()->savedGuestLogin()) {
    // The device id goes into the device logon, so it is prepared before the screen is set up.
    ZJHGLobalData::GetInstace()->InitDeviceID();
    AddSprite(delayedStart);
}

void DDZNewNetLoginLayer::openConnection() {
    CNetWorkOpUtils* network = CNetWorkOpUtils::GetInstance();
    // True for the first call only. No event has reached this screen by then, so the network has
    // to be asked whether a link is already up. Later attempts go by linked_.
    if (std::exchange(firstAttempt_, false)) {
        linked_ = network->IsTCPSOcketStatusConnected(connectionId());
    } else {
        // A close is expected only if a link was up. Without one no such event is due, and a flag
        // set anyway would swallow the next real failure.
        expectsShut_ = linked_;
        network->CloseSocket(connectionId());
    }
    network->Connect(connectionId());
    // The request follows at once, without waiting for the link event.
    PostLoginServerRequest();
}

int DDZNewNetLoginLayer::OnNetWorkEvent(const NetWorkEventData& event) {
    if (event.nServiceID == connectionId() && event.nEventType != TCP_EVENT_READ) {
        linked_ = event.nEventType == TCP_EVENT_LINK;
        // The exchange clears the flag, so just one closing is held back from LogonScreen. The
        // next one counts as a failure again.
        if (!linked_ && std::exchange(expectsShut_, false)) return 1;
    }
    return LogonScreen::OnNetWorkEvent(event);
}

void DDZNewNetLoginLayer::PostLoginServerRequest() {
    CNetWorkOpUtils* network = CNetWorkOpUtils::GetInstance();
    // A user id above 0 marks a saved account. With 0 or less, the device data is sent in its
    // place.
    if (savedLogin_.userId > 0) {
        network->Send(connectionId(),
                      makeAccountLogon(savedLogin_.userId, savedLogin_.account.str(), savedLogin_.password.str()));
    } else {
        network->Send(connectionId(), makeDeviceLogon());
    }
}

void DDZNewNetLoginLayer::onConfirmedWithoutUser() {
    CNetWorkOpUtils::GetInstance()->CloseSocket(connectionId());
}

void DDZNewNetLoginLayer::saveLogin(const CLoginedUserInfo& user) {
    CUserInfoManager::GetInstance()->SaveLoginedAccountToFile(user.getUserID(), user.getUserName(), user.GetPassWord(),
                                                              kLoginTypeGuest, "");
}

void DDZNewNetLoginLayer::openNextScreen() {
    routes::openHall(/*reenterRoom=*/true, /*restartMusic=*/true);
}

void DDZNewNetLoginLayer::OnMenuDanjiChag() {
    const std::string account = savedLogin_.account.str(), password = savedLogin_.password.str();
    // All three parts are needed. If the id is 0 or less, or the account or password is empty, the
    // call does nothing.
    if (savedLogin_.userId <= 0 || account.empty() || password.empty()) return;
    CUserInfoManager::GetInstance()->OnOffLineLogOnSuccess(savedLogin_.userId, account, password);
}
