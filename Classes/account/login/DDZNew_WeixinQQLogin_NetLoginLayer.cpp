/*
 * Logs a player on with the identity that a third-party platform has supplied, and sends the
 * locally saved account along with it. The identity is kept for the life of the screen, because it
 * is needed again after the logon: its type and union id are saved with the account, and its
 * picture address may be reported to the server. Last comes the waiting screen that leads to the
 * hall.
 */
#include "account/login/DDZNew_WeixinQQLogin_NetLoginLayer.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/login/Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer.h"
#include "account/user/CUserInfoManager.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "net/CNetWorkOpUtils.h"

using namespace engine;

Scene* DDZNew_WeixinQQLogin_NetLoginLayer::scence(const JavaNotifyData& identity, bool reportHeadImage) {
    return Scene::holding(make<DDZNew_WeixinQQLogin_NetLoginLayer>(identity, /*delayedStart=*/false, reportHeadImage));
}

DDZNew_WeixinQQLogin_NetLoginLayer::DDZNew_WeixinQQLogin_NetLoginLayer(JavaNotifyData identity, bool delayedStart,
                                                                       bool reportHeadImage)
    : LogonScreen({.tipFontSize = 34,
                   .networkTipDrop = 160,
                   .refusalTipDrop = 60,
                   .noUserTipDrop = 160,
                   .firstResend = 25,
                   .resendInterval = 15,
                   .retryAfterClose = 6,
                   .leaveDelay = 1,
                   .reenterRoomWhenLoggedIn = false}),
      identity_(std::move(identity)),
      reportHeadImage_(reportHeadImage),
      savedLogin_(CUserInfoManager::GetInstance()->savedWeChatLogin().login) {
    AddSprite(delayedStart);
}

void DDZNew_WeixinQQLogin_NetLoginLayer::openConnection() {
    // As a rule the login screen has connected already, and then no link event will come to send the request.
    CNetWorkOpUtils* network = CNetWorkOpUtils::GetInstance();
    // The status is looked at before Connect is called. With no link yet, nothing is sent here,
    // and the request is left to the link event.
    if (network->IsTCPSOcketStatusConnected(connectionId())) PostLoginServerRequest();
    network->Connect(connectionId());
}

// Unlike the guest login, this makes no choice between two requests: the saved account and the
// platform identity travel in one message. The saved fields are filled in as they are, even if no
// user has been saved. Both parts are fixed when the screen is made, so a repeated request carries
// the same data.
void DDZNew_WeixinQQLogin_NetLoginLayer::PostLoginServerRequest() {
    ZJHGLobalData* config = ZJHGLobalData::GetInstace();
    CMD_GP_LogonThirdPlatform logon;
    logon.userId = savedLogin_.userId;
    logon.account.assign(savedLogin_.account.str());
    logon.password.assign(savedLogin_.password.str());
    logon.deviceId.assign(config->GetDEviceID());
    logon.channelId = config->GetGameQudaoID();
    logon.gameVersion = config->GetGameVersion();
    logon.loginType = identity_.loginType;
    logon.unionId.assign(identity_.unionId);
    logon.nickname.assign(identity_.nickname);
    CNetWorkOpUtils::GetInstance()->Send(connectionId(), logon);
}

// The login type and union id come from the platform identity and not from the user record, so the
// saved login keeps its tie to that platform account.
void DDZNew_WeixinQQLogin_NetLoginLayer::saveLogin(const CLoginedUserInfo& user) {
    CUserInfoManager::GetInstance()->SaveLoginedAccountToFile(user.getUserID(), user.getUserName(), user.GetPassWord(),
                                                              identity_.loginType, identity_.unionId);
}

void DDZNew_WeixinQQLogin_NetLoginLayer::openNextScreen() {
    // The report comes before the scene change because it reads identity_, which belongs to this
    // screen.
    if (reportHeadImage_) uploadHeadImageUrl();
    Director::instance().replaceScene(Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer::scence());
}

// Expects a completed logon, since the id comes from the logged-in user.
void DDZNew_WeixinQQLogin_NetLoginLayer::uploadHeadImageUrl() const {
    CMD_GP_UploadHeadImgUrl upload;
    upload.userId = CUserInfoManager::GetInstance()->loggedInUserId();
    upload.sex = identity_.sex;
    // The limit leaves the last byte of the field for the closing zero, and a longer address is
    // cut to fit.
    upload.url.assign(identity_.headImageUrl, sizeof upload.url - 1);
    // Only the used part of the address is sent: 80 characters make a packet of kMinimumSize plus
    // 80 bytes. The length is taken from the filled field, not from identity_, so an address that
    // was cut counts with its shortened length.
    const size_t size = upload.kMinimumSize + upload.url.str().size();
    ZJHUserInfoLogicManager::GetInstance()->send(upload.kCommand, bytesOf(upload).first(size));
}
