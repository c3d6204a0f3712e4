#pragma once

#include "account/DownloadFileInfoManager.h"
#include "account/login/DDZSelectTecentLoginManager.h"
#include "account/login/LoginBackdrop.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "net/INetWorkEventSink.h"

/// The login screen. Its button reuses today's WeChat login or has the Java side authorise a new one; the logon screen
/// then takes over, on the connection that this one has opened.
class DDZSelectTecentLoginLayer final : public engine::Layer,
                                        public SelectTecentLogin_EventLisnter,
                                        public DownloadFilEventLisnter,
                                        public INetWorkEventSink {
public:
    static engine::Scene* scence();
    DDZSelectTecentLoginLayer();

    void On_WeixinQQ_Login_Event_Notify(const JavaNotifyData& result) override;
    void On_AndroidNotifyDownloadFileSuccess(const std::string&, const std::string&) override {}
    void Notify_WX_AppSecret_Download_Event(int ok, const std::string& secret) override;
    int OnNetWorkEvent(const NetWorkEventData& event) override;
    void onKeyReleased(engine::Key key) override;

    /// Reports a made-up identity, as the Java side would. Nothing calls it at present.
    static void TestLoginSuccess();
    /// Entries for the iOS and QQ logins, which this edition does not offer.
    void IosRefreshToken() {}
    void IosLoginSuccess() {}
    void onMenuQQLogin() {}
    void Java_Tecent_Login_Notify() {}

private:
    void onEnter() override;
    void onExit() override;

    void NetEventPool();
    void OnTCPReadEvent(const NetWorkEventData& event);
    /// Arranges the buttons. This edition offers no guest login, whatever the server says.
    void ChangeShowYuokeDengLuDiaplyType(int guestShowType, int guestShowParameter);

    void onButtonStartLogin();
    /// The guest button.
    void onButtonStartAutoLogin();
    /// Opens the logon screen, and answers true, when a WeChat login was saved today.
    bool StartWeixinAutoLogin_On_Prev_Successs_Same_Day();
    void resumeKeptAuthorisation();
    /// Takes the first result only, and moves on with it after `delay` seconds.
    void accept(const JavaNotifyData& result, double delay);
    void JavaLoginSuccess(const JavaNotifyData& result);
    void fail(const std::string& tip, float fontSize);
    void RemoveLoadingLayer();

    /// The replies of the WeChat web interface, for a platform whose Java side does not fetch the identity itself.
    static void IosRstTokenCallback(const HttpEventData& event);

    LoginBackdrop backdrop_;
    int connectionId_ = 0;
    bool resultTaken_ = false;
    bool waitingForSecret_ = false;
    std::vector<engine::NotificationCenter::Subscription> subscriptions_;
};
