/*
 * Drives the login choice screen with fake hall, room service and Java sides. A press asks Java
 * for an authorisation, the result arrives on another thread and is kept by
 * DDZSelectTecentLoginManager, and the screen picks it up in a later step to start the logon. The
 * tests follow this path and its branches: a saved login, a secret not yet fetched, failed or
 * stale results, and the back key.
 */
#include <thread>

#include "account/login/DDZNew_WeixinQQLogin_NetLoginLayer.h"
#include "account/login/DDZSelectTecentLoginLayer.h"
#include "account/user/CUserInfoManager.h"
#include "app/JNIDataHelper.h"
#include "app/ZJHGLobalData.h"
#include "net/HttpUtils.h"
#include "tests/support/OnlineTest.h"
#include "widgets/ZJHCommonLoadingDlg.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LoginScreen : public OnlineTest {
protected:
    /// Opens the screen and waits for its first pump.
    void open() {
        run(DDZSelectTecentLoginLayer::scence());
        step(1.1);
    }

    // Reports from a thread of its own, so the result must be handed over to the screen. The join
    // keeps the captured references valid and makes sure the report is complete before the test
    // goes on.
    static void javaReports(int ok, const std::string& unionId) {
        std::thread([&] {
            JNIDataHelper::On_WeixinQQ_Login_Event_Notify(1, ok, "open", unionId, "阿雀", 1, "http://a/me", 0);
        }).join();
    }

    auto authorisations() const { return java.callsTo("JNISendLoginRequest"); }
    bool spinning() const { return shown<ZJHCommonLoadingDlg>(); }
    // The union id has 50 bytes at 116, up to the nickname at 166. If no logon was sent, an empty
    // payload takes its place, so the comparison fails instead of the access.
    std::string unionIdSent() { return hall.take({45, 301}).value_or(Payload()).textAt(116, 50); }
};

// The second reply is one byte short of its four words and must be ignored, so the stored
// parameter stays 2 and does not become 9. Even with these types received the guest button stays
// hidden.
TEST_F(LoginScreen, AsksForTheLoginTypesButNeverOffersTheGuestLogin) {
    open();
    EXPECT_EQ(hall.take({45, 566}), Payload::words({2, 3, kChannelId, 0, 0}));
    hall.send({45, 587}, Payload::words({1, 2, 0, 0}));
    hall.send({45, 587}, Payload::words({8, 9, 0, 0}).resize(15));
    step(0.2);
    EXPECT_EQ(ZJHGLobalData::GetInstace()->loginTypeData.m_youke_denglu_show_para, 2);
    EXPECT_FALSE(shown("Button_youkedenglu"));
    EXPECT_EQ(shown("Button_2")->position().x, 640);
    screenshot("login");
}

TEST_F(LoginScreen, LeadsFromTheButtonThroughTheLogonToTheRoomQuery) {
    ZJHGLobalData::GetInstace()->SaveAppSecretInfo("app-secret");
    open();
    tap("Button_2");
    // A second press while the authorisation runs must not ask Java again.
    tap("Button_2");
    EXPECT_THAT(authorisations(), ElementsAre(RecordingJava::Arguments{"app-secret"}));
    screenshot("login_authorising");

    // Of two results that come before the screen looks, the later one counts. Once the logon has
    // begun, a third one changes nothing.
    javaReports(1, "overwritten");
    javaReports(1, "union");
    step(0.3);
    javaReports(1, "too late");
    step(1);
    // The first 68 bytes, for id, account and password, stay zero because no login is saved.
    Payload logon = Payload(264).text(68, kDeviceId).i32s(100, {1, kChannelId, 3, 1});
    EXPECT_THAT(hall.received({45, 301}), ElementsAre(logon.text(116, "union").text(166, "阿雀")));

    sendLogonReplies();
    step(2.2);
    // The picture address from Java is sent on after the logon: 11 characters at 20 and a closing
    // zero byte make 32.
    EXPECT_EQ(hall.take({45, 311}), Payload(32).i32s(0, {kUserId, 1}).text(20, "http://a/me"));
    EXPECT_EQ(CUserInfoManager::GetInstance()->GetLoginedUser()->GetJifenPai(), kRoomCards);
    step(1.2);
    EXPECT_EQ(roomService.count({55, 41}), 1u);
    EXPECT_EQ(hall.linkCount(), 1);
    EXPECT_THAT(logText(), Not(testing::AnyOf(HasSubstr(kPassword), HasSubstr("app-secret"))));
}

TEST_F(LoginScreen, ReusesALoginOfTodayWithoutWeChat) {
    CUserInfoManager::GetInstance()->SaveLoginedAccountToFile(kUserId, kAccount, kPassword, 1, "union");
    // Reads the file just written, so that the manager holds the login as after a start.
    CUserInfoManager::GetInstance()->InitLoadInfo();
    open();
    tap("Button_2");
    Payload logon = Payload(264).i32(0, kUserId).text(4, kAccount).text(36, kPassword).text(68, kDeviceId);
    EXPECT_EQ(hall.take({45, 301}), logon.i32s(100, {1, kChannelId, 3, 1}).text(116, "union"));

    sendLogonReplies();
    step(2.2);
    EXPECT_FALSE(shown<DDZNew_WeixinQQLogin_NetLoginLayer>());
    // No picture address came from WeChat this time, so there is none to send on.
    EXPECT_EQ(hall.count({45, 311}), 0u);
    EXPECT_THAT(authorisations(), IsEmpty());
}

// The same download result is silent when nobody has pressed the button, but after a press a
// failure shows the tip and removes the spinner, and a success goes straight on to the
// authorisation.
TEST_F(LoginScreen, FetchesAMissingSecretOnlyForAPress) {
    const std::string tip = "微信信息请求失败,请检查网络稍后再试!";
    DownloadFileInfoManager& downloads = *DownloadFileInfoManager::GetInstance();
    open();
    downloads.Notify_WX_AppSecret_Download_Event(0, "");
    EXPECT_FALSE(showsText(tip));

    tap("Button_2");  // Nothing serves the file.
    EXPECT_TRUE(waitUntil([&] { return showsText(tip); }, 120));
    EXPECT_FALSE(spinning());

    // Without a frame, so that this answer comes before the failure of the real request.
    finger().touchBegan({640, 116});
    finger().touchEnded({640, 116});
    downloads.Notify_WX_AppSecret_Download_Event(1, "fresh");
    EXPECT_THAT(authorisations(), ElementsAre(RecordingJava::Arguments{"fresh"}));
}

TEST_F(LoginScreen, AFailedAuthorisationCanBeTriedAgain) {
    ZJHGLobalData::GetInstace()->SaveAppSecretInfo("app-secret");
    open();
    // A result counts as failed when Java says so, and also when it reports success without a
    // union id.
    for (const auto& [ok, unionId] : {std::pair{0, "union"}, {1, ""}}) {
        tap("Button_2");
        javaReports(ok, unionId);
        step(0.2);
        EXPECT_TRUE(showsText("登陆失败"));
        EXPECT_FALSE(spinning());
        step(2);
    }
    EXPECT_EQ(authorisations().size(), 2u);
    EXPECT_TRUE(shown<DDZSelectTecentLoginLayer>());
}

// While the spinner is up, the back key gives up the waiting and leaves the application running;
// only the next press ends it.
TEST_F(LoginScreen, TheBackKeyFirstRemovesTheSpinnerAndThenQuits) {
    ZJHGLobalData::GetInstace()->SaveAppSecretInfo("app-secret");
    open();
    tap("Button_2");
    press(Key::Back);
    EXPECT_FALSE(spinning());
    EXPECT_FALSE(Director::instance().hasEnded());
    press(Key::Back);
    EXPECT_TRUE(Director::instance().hasEnded());
}

// The result arrives with no screen open to take it. Zhuxiao has to discard it, or the screen
// opened next would log on with it.
TEST_F(LoginScreen, AResultFromBeforeTheLogoutLogsNobodyIn) {
    javaReports(1, "union");
    DDZSelectTecentLoginManager::GetInstance()->Zhuxiao();
    open();
    step(3);
    EXPECT_TRUE(shown<DDZSelectTecentLoginLayer>());
}

TEST_F(LoginScreen, TakesAnIdentityFromTheWebInterfaceAndSurvivesNonsense) {
    open();
    const auto reply = [](const std::string& json) {
        NotificationCenter::post("HTTP_WX_REQUEST_USERINFO", HttpEventData{1, "HTTP_WX_REQUEST_USERINFO", json});
    };
    // Empty text, a value that is not an object, an error reply and fields of the wrong type:
    // after each the screen must still accept a proper identity.
    for (const char* nonsense : {"", "[1]", R"({"errmsg": 4})", R"({"openid": 1, "sex": "x"})"}) reply(nonsense);
    reply(R"({"openid": "o", "unionid": "union", "nickname": "n", "sex": 2})");
    // The interface's 2 is kept as 0.
    EXPECT_EQ(DDZSelectTecentLoginManager::GetInstance()->keptResult()->sex, 0);
    step(1.3);
    EXPECT_EQ(unionIdSent(), "union");
}

}  // namespace
