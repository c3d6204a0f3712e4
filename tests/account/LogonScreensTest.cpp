/*
 * Covers the screens between the login choice and the hall: the WeChat logon, the guest logon and
 * the wait screen. A logon screen sends its request on its first pump and needs two replies in
 * order, the user record {45, 267} and the confirmation {45, 271}. A refusal {45, 261}, a lost
 * link or a confirmation without a user leads to another attempt. The tests move time on with
 * `step` and count requests and links to see when that happens.
 */
#include "account/login/DDZLoginLoaingLayer.h"
#include "account/login/DDZNewNetLoginLayer.h"
#include "account/login/DDZNew_WeixinQQLogin_NetLoginLayer.h"
#include "account/login/Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer.h"
#include "account/login/WXLoginLayer.h"
#include "account/user/CUserInfoManager.h"
#include "app/LaunchSettings.h"
#include "app/TDInvFileUtils.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "tests/support/SignedInTest.h"

namespace {

using namespace engine;
using WaitLayer = Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer;

constexpr CMD_Command kLogon{45, 301};
constexpr const char* kLostTip = "连接服务器失败,请检查下网络稍后重试.";
constexpr const char* kNoUserTip = "登陆失败，请稍后再试!";

CUserInfoManager& users() {
    return *CUserInfoManager::GetInstance();
}

class Logon : public OnlineTest {
protected:
    /// Opens the screen and waits for its first pump, which sends the request.
    void open(const std::string& headImageUrl = "") {
        run(DDZNew_WeixinQQLogin_NetLoginLayer::scence(
            {.loginType = 1, .unionId = "union", .headImageUrl = headImageUrl}, true));
        step(1.1);
    }

    // The 0.2 seconds let the screen act on the packet; they add to the waiting times in the
    // tests.
    void tell(CMD_Command command, ByteView payload = {}) {
        hall.send(command, payload);
        step(0.2);
    }

    bool waiting() const { return shown("loadingkuang_layer"); }
};

// Counted from the opening, the checks fall at 24.8 and 25.2 seconds, then at 39.8 and 40.2, so
// the repeats must come at about 25 and 40.
TEST_F(Logon, IsSentAgainAfter25SecondsAndThenEvery15) {
    open();
    screenshot("logon");
    for (const double seconds : {23.7, 14.6}) {
        const size_t sent = hall.count(kLogon);
        step(seconds);
        EXPECT_EQ(hall.count(kLogon), sent);
        step(0.4);
        EXPECT_EQ(hall.count(kLogon), sent + 1);
    }
}

// Attempts without a server send no request, so the first one counted is the one made after the
// server comes up.
TEST_F(Logon, KeepsTryingUntilTheServerComesUp) {
    hall.setListening(false);
    open(std::string(250, 'u'));
    EXPECT_TRUE(showsText(kLostTip));
    EXPECT_FALSE(waiting());
    screenshot("logon_no_server");
    step(6.2);
    EXPECT_TRUE(showsText(kLostTip));

    hall.setListening(true);
    step(6.4);
    EXPECT_TRUE(waiting());
    EXPECT_EQ(hall.count(kLogon), 1u);
    sendLogonReplies();
    step(1.3);
    // The picture address is cut from 250 to 199 characters, which with a closing zero byte fill
    // 200 bytes after the first 20.
    EXPECT_EQ(hall.take({45, 311}), Payload(220).i32(0, kUserId).text(20, std::string(199, 'u')));
    EXPECT_TRUE(shown<WaitLayer>());
    // Reloading from the file shows that the confirmed login was saved, not just held in memory.
    users().InitLoadInfo();
    EXPECT_TRUE(users().canReuseWeChatLogin());
}

TEST_F(Logon, ARefusalIsShownAndItsClearFlagWithdrawsTheSavedLogin) {
    users().SaveLoginedAccountToFile(kUserId, kAccount, kPassword, 1, "union");
    users().InitLoadInfo();
    open();
    const Payload withSavedLogin = hall.take(kLogon).value();

    // Too short to carry a flag or a text, yet still a refusal: the next attempt offers the saved
    // login unchanged.
    tell({45, 261}, Payload(3));
    step(5);
    EXPECT_EQ(hall.take(kLogon), withSavedLogin);

    // The second word is the clear flag and the reason starts at 8. With the flag set, the saved
    // file goes.
    tell({45, 261}, Payload::words({0, 1}).text(8, "密码错误"));
    EXPECT_TRUE(showsText("密码错误"));
    EXPECT_FALSE(TDInvFileUtils::IsFileExist(dataFile("third_platform_login.dat")));
    step(5);
    // The first 68 bytes are the id, the account and the password up to 67. They are now zero,
    // while the union id is still sent.
    EXPECT_EQ(hall.take(kLogon), Payload(withSavedLogin).put(0, Bytes(68)));
}

// User 7 belongs to the attempt that was cut off. In the next one the user record arrives a byte
// short and is ignored, so the confirmation finds no user and must not fall back on 7. The screen
// keeps waiting, and complete replies still finish the logon.
TEST_F(Logon, IsNotConfirmedOnTheUserOfAnEarlierAttempt) {
    open();
    tell({45, 267}, userRecord(7));
    hall.cut();
    step(6.6);
    tell({45, 267}, userRecord().resize(159));
    tell({45, 271});
    EXPECT_TRUE(showsText(kNoUserTip));
    EXPECT_FALSE(users().IsUserLoginedMainHallSucccessded());
    EXPECT_TRUE(waiting());

    sendLogonReplies();
    step(1.3);
    EXPECT_TRUE(shown<WaitLayer>());
}

// The confirmation alone opens nothing. After the back key the screen starts a second attempt on
// its own.
TEST_F(Logon, AConfirmationWithoutAUserOpensNoHall) {
    open();
    tell({45, 271});
    EXPECT_TRUE(showsText(kNoUserTip));
    press(Key::Back);
    step(3.1);
    EXPECT_FALSE(shown<MaJiangHallLayer>());
    EXPECT_EQ(hall.count(kLogon), 2u);
}

TEST_F(Logon, ARevocationJustAfterTheConfirmationLeadsToAnotherAttempt) {
    open();
    hall.forgetPackets();
    // No step in between, so the refusal arrives before the screen has moved on from the
    // confirmation. The packets were forgotten above, so the one logon counted is the new attempt.
    sendLogonReplies();
    tell({45, 261}, Payload::words({0, 1}));
    step(5);
    EXPECT_EQ(hall.count(kLogon), 1u);
}

TEST_F(Logon, TakesTheSignInThatComesBeforeTheUserButNothingBetweenAttempts) {
    open();
    tell({54, 1011}, Payload::words({kUserId, 3, 4}));
    // Eight bytes instead of twelve: ignored, so the 4 from the packet before stays.
    tell({54, 1011}, Payload::words({kUserId, 5}));
    ASSERT_NE(users().GetUserSignedInfo(kUserId), nullptr);
    EXPECT_EQ(users().GetUserSignedInfo(kUserId)->second, 4);

    press(Key::Back);
    // Complete this time, but it arrives after the attempt was given up and must not be stored.
    tell({54, 1011}, Payload::words({kUserId, 5, 6}));
    EXPECT_EQ(users().GetUserSignedInfo(kUserId)->second, 4);
}

// After the first press, the replies to the abandoned attempt must not log the player on. A second
// attempt follows within 3.1 seconds; one press gives that up too, and the next, with no attempt
// running, quits.
TEST_F(Logon, TheBackKeyGivesUpAnAttemptAndQuitsBetweenAttempts) {
    open();
    press(Key::Back);
    sendLogonReplies();
    step(2.8);
    EXPECT_FALSE(users().IsUserLoginedMainHallSucccessded());
    step(0.3);
    EXPECT_EQ(hall.count(kLogon), 2u);

    press(Key::Back);
    EXPECT_FALSE(Director::instance().hasEnded());
    press(Key::Back);
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST_F(Logon, SaysSoWhenThereIsNoLoginHost) {
    LaunchSettings::current().loginHost = "";
    open();
    EXPECT_TRUE(showsText("网络未连接,请稍后再试!"));
}

// Only the user record and the confirmation are sent, so the client knows of no room service and
// must go on to the hall without showing the room layer.
TEST_F(Logon, DoesNotWaitForARoomServiceThatWasNotListed) {
    open();
    tell({45, 267}, userRecord());
    tell({45, 271});
    ASSERT_TRUE(waitUntil([&] { return shown<WaitLayer>(); }));
    EXPECT_FALSE(shown<CEMaJiangRoomLayer>());
    EXPECT_TRUE(waitUntil([&] { return shown<MaJiangHallLayer>(); }));
}

using GuestLogon = Logon;

TEST_F(GuestLogon, GoesByDeviceAndSavesTheAccountThatItGets) {
    java.answer("JNIGetDeviceModel", "model");
    java.answer("JNIGetOSVersion", "os");
    java.answer("JNIGetDeviceIMSI", "imsi");
    run(WXLoginLayer::createScene());
    screenshot("guest_entry");
    tap("Button_2");
    step(1.1);
    // Four fields of 32 bytes describe the device, followed by three numbers at 128.
    Payload logon = Payload().text(0, kDeviceId).text(32, "model").text(64, "os").text(96, "imsi");
    EXPECT_EQ(hall.take({45, 255}), logon.i32s(128, {3, kChannelId, 0}));

    sendLogonReplies();
    step(0.3);
    // Reloads the file, so the account compared below is the one that was saved.
    users().InitLoadInfo();
    EXPECT_TRUE(users().IsUserLoginedMainHallSucccessded());
    EXPECT_EQ(users().savedGuestLogin().account.str(), kAccount);
    EXPECT_TRUE(waitUntil([&] { return shown<MaJiangHallLayer>(); }));
}

// A saved account is sent with {45, 186}, not with the device request {45, 255}. Even a refusal
// with the clear flag set leads to the same request again, but on a second link.
TEST_F(GuestLogon, RetriesARefusedAccountOnAFreshConnection) {
    users().SaveLoginedAccountToFile(kUserId, kAccount, kPassword, 0, "");
    users().InitLoadInfo();
    run(DDZNewNetLoginLayer::scence());
    step(1.1);
    const Payload logon = hall.take({45, 186}).value();
    EXPECT_EQ(logon.textAt(36, 32), kPassword);
    EXPECT_EQ(hall.linkCount(), 1);

    hall.forgetPackets();
    tell({45, 261}, Payload::words({0, 1}));
    step(5.4);
    EXPECT_EQ(hall.linkCount(), 2);
    EXPECT_EQ(hall.take({45, 186}), logon);
    EXPECT_EQ(hall.count({45, 255}), 0u);
    EXPECT_FALSE(showsText(kLostTip)) << "it closed the first connection itself";
    EXPECT_TRUE(waiting());

    hall.setListening(false);
    hall.cut();
    // The link is cut and cannot be renewed, so the tip has to show at each of these moments, up
    // to 7.2 seconds after the cut.
    for (const double seconds : {0.4, 3.4, 3.4}) {
        step(seconds);
        EXPECT_TRUE(showsText(kLostTip));
    }
}

TEST_F(GuestLogon, AConfirmationWithoutAUserIsTriedAgain) {
    run(DDZNewNetLoginLayer::scence());
    step(1.1);
    tell({45, 271});
    EXPECT_TRUE(showsText(kNoUserTip));
    // Unlike the WeChat screen, which can go on waiting on its link, this one opens a second link
    // and repeats the device request there.
    step(3.4);
    EXPECT_EQ(hall.linkCount(), 2);
    EXPECT_EQ(hall.count({45, 255}), 2u);
    EXPECT_FALSE(shown<MaJiangHallLayer>());
}

TEST_F(GuestLogon, TheLoadingBarFillsAgainAndAgain) {
    show(DDZLoginLoaingLayer::create());
    step(2.25);
    EXPECT_NEAR(shown<ProgressBar>()->percent(), 50, 1);
    screenshot("loading_bar");
}

using WaitScreen = SignedInTest;

// Once the room service has accepted the logon, the screen asks it about the player's table. A
// reply filled with zeros leads past the room layer to the hall.
TEST_F(WaitScreen, AsksTheRoomServiceForARunningTable) {
    roomService.answer({55, 41}, {55, 43});
    run(WaitLayer::scence());
    step(1.5);
    EXPECT_EQ(roomService.take({55, 856}), Payload::words({kUserId, 4, 0, 0}));
    EXPECT_FALSE(shownPicture("imges/jiaozaiquan.png"));
    EXPECT_TRUE(shown("loading_jiazai"));

    roomService.send({55, 71}, Payload(56));
    step(1.5);
    EXPECT_FALSE(shown<CEMaJiangRoomLayer>());
    EXPECT_TRUE(waitUntil([&] { return shown<MaJiangHallLayer>(); }));
}

}  // namespace
