#pragma once

#include "account/login/DDZSelectTecentLoginManager.h"
#include "account/login/LogonScreen.h"
#include "account/records/SavedRecords.h"

/// The logon screen: logs a WeChat identity on, saves the login for the rest of the day and opens the wait screen.
class DDZNew_WeixinQQLogin_NetLoginLayer final : public LogonScreen {
public:
    /// With `reportHeadImage`, as after a fresh authorisation, the server is told the identity's sex and picture.
    static engine::Scene* scence(const JavaNotifyData& identity, bool reportHeadImage);
    DDZNew_WeixinQQLogin_NetLoginLayer(JavaNotifyData identity, bool delayedStart, bool reportHeadImage);

private:
    void openConnection() override;
    void PostLoginServerRequest() override;
    bool takesReplies() const override { return inProgress(); }
    // Offered again, a login that the server has declared void would be refused again on every retry.
    void onSavedLoginRevoked() override { savedLogin_ = {}; }
    void saveLogin(const CLoginedUserInfo& user) override;
    void openNextScreen() override;
    void uploadHeadImageUrl() const;

    JavaNotifyData identity_;
    bool reportHeadImage_;
    SavedLoginRecord savedLogin_;
};
