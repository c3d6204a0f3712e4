#pragma once

#include "account/login/LoginBackdrop.h"
#include "account/records/HallRecords.h"
#include "account/records/LoginRecords.h"
#include "engine/scene/Layer.h"
#include "net/INetWorkEventSink.h"

class CLoginedUserInfo;

/// What the WeChat logon and the guest logon have in common: an attempt sends a request and waits for the user record
/// and its confirmation; a refusal, a lost connection or the back key ends it, and a timer starts the next.
class LogonScreen : public engine::Layer, public INetWorkEventSink {
public:
    int OnNetWorkEvent(const NetWorkEventData& event) override;
    void onKeyReleased(engine::Key key) override;

    /// Asks which logins the server offers. Nothing calls it at present.
    void PostRequestServerLoginTypeData();

protected:
    /// Where the two screens differ in numbers only. Times are seconds; a drop is how far below the middle a tip lies.
    struct Manner {
        float tipFontSize;
        float networkTipDrop, refusalTipDrop, noUserTipDrop;
        double firstResend, resendInterval;
        double retryAfterClose;
        double leaveDelay;
        /// Whether the hall looks for a running table when the player turns out to be logged in already.
        bool reenterRoomWhenLoggedIn;
    };

    explicit LogonScreen(const Manner& manner);

    /// The last step of a derived constructor: takes the keys and makes the first attempt, at once or after three
    /// seconds.
    void AddSprite(bool delayed);

    /// Gets the connection up and the first request out.
    virtual void openConnection() = 0;
    /// Sends the logon request.
    virtual void PostLoginServerRequest() = 0;
    virtual void saveLogin(const CLoginedUserInfo& user) = 0;
    virtual void openNextScreen() = 0;
    /// The server has declared the saved login void.
    virtual void onSavedLoginRevoked() {}
    /// The server has confirmed a logon without saying whose.
    virtual void onConfirmedWithoutUser() {}

    /// Whether replies count now: the WeChat logon hears them only while an attempt runs.
    virtual bool takesReplies() const { return true; }
    void OnTCPCloseEvent();

    int connectionId() const { return connectionId_; }
    bool inProgress() const { return inProgress_; }

private:
    /// Starts an attempt.
    void SendEnterLobby();
    bool CheckLoginServerIpExist();
    void CheckPostLoginServerData();
    /// Ends the attempt.
    void ExitLoadingRequest();
    void CheckReLogin();
    void retryOnceAfter(double seconds);
    void retryEvery(double seconds);
    void showTip(const std::string& text, float drop, float seconds);

    void OnTCPReadEvent(const NetWorkEventData& event);
    /// Main 45: the logon's replies.
    void OnLoginGpDataReaded(const NetWorkEventData& event);
    /// Main 54: what the hall server sends along with a logon.
    void OnMainHallGameInfo(const NetWorkEventData& event);

    void onRefused(ByteView payload);
    void onUser(const CMD_DDZ_MainHall_LogonSuccess& reply);
    void onAddress(const CMD_GP_ServerAddressItem& item);
    void onAddressesEnd();
    void onRoomCards(const CMD_MainHall_JifenPaiCount& balance);
    void onSevenDaySignIn(const CMD_MainHall_QitianSign& signIn);
    /// The logon is confirmed.
    void OnLoginSuccess_s();
    void RealLeave();

    const Manner manner_;
    LoginBackdrop backdrop_;
    int connectionId_;
    bool inProgress_ = false;
    bool userReceived_ = false;  ///< In this attempt: the store may still hold the previous user.
    bool finished_ = false;
};
