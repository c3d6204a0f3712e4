#include "account/login/LogonScreen.h"

#include "account/LogonMessages.h"
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/SceneRoutes.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "net/CNetWorkOpUtils.h"
#include "net/PacketRoutes.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"

using namespace engine;

namespace {

constexpr int kTipZ = 35;
constexpr double kDelayedStartInterval = 3.0;
constexpr double kRetryAfterBackKey = 3.0;
constexpr double kRetryAfterRefusal = 5.0;
constexpr const char* kRetryTimer = "CheckReLogin";

bool isConfirmed() {
    return CUserInfoManager::GetInstance()->IsUserLoginedMainHallSucccessded();
}

}  // namespace

LogonScreen::LogonScreen(const Manner& manner)
    : manner_(manner), backdrop_(*this), connectionId_(loginServerConnection()) {
    backdrop_.makeWaitingLook();
    backdrop_.loadingFrame->setVisible(false);

    // The hall manager listens on the same connection and records the same replies; twice leaves the same state.
    ZJHUserInfoLogicManager::GetInstance();
    CNetWorkOpUtils* network = CNetWorkOpUtils::GetInstance();
    network->RegeistNetWorkEventSink(this);
    schedule(
        "NetEventPool", CNetWorkOpUtils::kPumpInterval, [network] { network->NetEventPoolMsg(); },
        CNetWorkOpUtils::kFirstPumpDelay);
}

void LogonScreen::AddSprite(bool delayed) {
    setKeysEnabled(true);
    if (delayed) {
        retryEvery(kDelayedStartInterval);
    } else if (isConfirmed()) {
        // The caller is about to run this screen, and would replace a hall that was opened now.
        scheduleOnce(kRetryTimer, 0, [this] { SendEnterLobby(); });
    } else {
        SendEnterLobby();
    }
}

// Attempts

void LogonScreen::SendEnterLobby() {
    if (isConfirmed()) return routes::openHall(manner_.reenterRoomWhenLoggedIn, /*restartMusic=*/true);
    if (!CheckLoginServerIpExist()) return;

    connectionId_ = loginServerConnection();
    backdrop_.loadingFrame->setVisible(true);
    inProgress_ = true;
    userReceived_ = finished_ = false;
    openConnection();
    schedule(
        "CheckPostLoginServerData", manner_.resendInterval, [this] { CheckPostLoginServerData(); },
        manner_.firstResend);
}

bool LogonScreen::CheckLoginServerIpExist() {
    if (!ZJHGLobalData::GetLoginServerIp().empty()) return true;
    showTip("网络未连接,请稍后再试!", manner_.networkTipDrop, 1.5f);
    return false;
}

void LogonScreen::CheckPostLoginServerData() {
    if (inProgress_) PostLoginServerRequest();
}

void LogonScreen::ExitLoadingRequest() {
    backdrop_.loadingFrame->setVisible(false);
    inProgress_ = false;
}

void LogonScreen::CheckReLogin() {
    if (inProgress_) return;
    if (isConfirmed()) return routes::openHall(/*reenterRoom=*/true, /*restartMusic=*/true);
    if (!finished_) SendEnterLobby();
}

void LogonScreen::retryOnceAfter(double seconds) {
    scheduleOnce(kRetryTimer, seconds, [this] { CheckReLogin(); });
}

void LogonScreen::retryEvery(double seconds) {
    schedule(kRetryTimer, seconds, [this] { CheckReLogin(); });
}

void LogonScreen::onKeyReleased(Key) {
    if (!inProgress_) return Director::instance().end();
    ExitLoadingRequest();
    retryOnceAfter(kRetryAfterBackKey);
}

void LogonScreen::showTip(const std::string& text, float drop, float seconds) {
    ShowTipTextDlgAuto2(*this, text, VisibleRect::center() - Vec2{0, drop}, seconds, manner_.tipFontSize, kTipZ);
}

void LogonScreen::PostRequestServerLoginTypeData() {
    CNetWorkOpUtils::GetInstance()->Send(connectionId_, makeLoginTypeQuery());
}

// Replies

int LogonScreen::OnNetWorkEvent(const NetWorkEventData& event) {
    if (event.nServiceID != connectionId_) return 0;
    switch (event.nEventType) {
        case TCP_EVENT_LINK: PostLoginServerRequest(); break;
        case TCP_EVENT_READ:
            if (takesReplies()) OnTCPReadEvent(event);
            break;
        case TCP_EVENT_SHUT: OnTCPCloseEvent(); break;
    }
    return 1;
}

void LogonScreen::OnTCPReadEvent(const NetWorkEventData& event) {
    if (event.nMainCmd == kMainLogon) OnLoginGpDataReaded(event);
    if (event.nMainCmd == kMainHallInfo) OnMainHallGameInfo(event);
}

void LogonScreen::OnLoginGpDataReaded(const NetWorkEventData& event) {
    static constexpr PacketRoute<LogonScreen> kRoutes[] = {
        route<&LogonScreen::onRefused>(CMD_GP_LogonFailure::kCommand),          route<&LogonScreen::onUser>(),
        route<&LogonScreen::OnLoginSuccess_s>(CMD_GP_LogonFinish::kCommand),    route<&LogonScreen::onAddress>(),
        route<&LogonScreen::onAddressesEnd>(CMD_GP_ServerAddressEnd::kCommand),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void LogonScreen::OnMainHallGameInfo(const NetWorkEventData& event) {
    static constexpr PacketRoute<LogonScreen> kRoutes[] = {
        route<&LogonScreen::onRoomCards>(),
        route<&LogonScreen::onSevenDaySignIn>(),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void LogonScreen::OnTCPCloseEvent() {
    if (!inProgress_ || finished_) return;
    ExitLoadingRequest();
    showTip("连接服务器失败,请检查下网络稍后重试.", manner_.networkTipDrop, 1.5f);
    retryOnceAfter(manner_.retryAfterClose);
}

void LogonScreen::onRefused(ByteView payload) {
    PayloadReader reader(payload);
    const auto refusal = reader.read<CMD_GP_LogonFailure>();
    const std::string reason = reader.readText(static_cast<int64_t>(reader.remaining()));

    ExitLoadingRequest();
    showTip(reason, manner_.refusalTipDrop, 2.0f);
    if (refusal.clearSavedLogin) {
        CUserInfoManager::GetInstance()->ClearLoginInfo();
        finished_ = false;  // A confirmation just before no longer holds; without this no retry would start.
        onSavedLoginRevoked();
    }
    retryEvery(kRetryAfterRefusal);
}

void LogonScreen::onUser(const CMD_DDZ_MainHall_LogonSuccess& reply) {
    CUserInfoManager::GetInstance()->onMainHallServerLoginUserBasicInfo(reply);
    userReceived_ = true;
}

void LogonScreen::onAddress(const CMD_GP_ServerAddressItem& item) {
    ZJHUserInfoLogicManager::GetInstance()->AddServerIDAddrssInfo(item.serverId, "", item.address.str(), item.port);
}

void LogonScreen::onAddressesEnd() {
    ZJHUserInfoLogicManager::GetInstance()->SaveServerAddressIPPortInfo();
}

void LogonScreen::onRoomCards(const CMD_MainHall_JifenPaiCount& balance) {
    if (CLoginedUserInfo* user = CUserInfoManager::GetInstance()->loggedInUserWithId(balance.userId)) {
        user->setJifenPai(balance.roomCards);
    }
}

void LogonScreen::onSevenDaySignIn(const CMD_MainHall_QitianSign& signIn) {
    CUserInfoManager::GetInstance()->OnServerSignedInfo(signIn.userId, signIn.first, signIn.second);
}

void LogonScreen::OnLoginSuccess_s() {
    // Neither finished nor confirmed without a user of this attempt: the store may still hold the last player, a
    // confirmation would let a retry open the hall without one, and a finished attempt would never be retried.
    if (!userReceived_) {
        showTip("登陆失败，请稍后再试!", manner_.noUserTipDrop, 1.0f);
        return onConfirmedWithoutUser();
    }
    finished_ = true;
    CUserInfoManager* users = CUserInfoManager::GetInstance();
    users->SetLoginLoginedMainHallSucccessded();
    saveLogin(*users->GetLoginedUser());
    scheduleOnce("RealLeave_s", manner_.leaveDelay, [this] { RealLeave(); });
}

void LogonScreen::RealLeave() {
    // A refusal may have taken the confirmation back meanwhile; then the retries go on.
    if (!isConfirmed()) return;
    CNetWorkOpUtils::GetInstance()->UnRegeistNetWorkEventSink(this);
    ZJHUserInfoLogicManager::GetInstance()->SetInitReadUserBasicInfoSuccessed();
    openNextScreen();
}
