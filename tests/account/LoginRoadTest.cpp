/*
 * Plays the login from the launch of the application against a server running in the same process,
 * with only the Java side replaced by a recorder. The first test goes from the welcome through the
 * WeChat button and Java's answer to the hall. The second starts with a saved login that the
 * server refuses. Both wait for screens to appear, since the answers come from a real server and
 * not from the test.
 */
#include "account/login/Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer.h"
#include "account/user/CUserInfoManager.h"
#include "app/JNIDataHelper.h"
#include "app/LaunchSettings.h"
#include "app/startup/GameApplication.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/LocalServerTest.h"
#include "tests/support/RecordingJava.h"

namespace {

using LoginRoad = GameTest;

TEST_F(LoginRoad, LeadsFromTheLaunchToAConfirmedLogonAtTheLocalServer) {
    RecordingJava java;
    InProcessServer server;
    // Has to be set before the launch, so that the application turns to the local server from the
    // start.
    LaunchSettings::current() = {testAddress(),
                                 testAddress() + ":" + std::to_string(InProcessServer::testOptions().httpPort)};
    GameApplication application;
    application.didFinishLaunching();
    step(4.5);

    tap("Button_2");
    ASSERT_EQ(java.callsTo("JNISendLoginRequest").size(), 1u) << "the secret should have come during the welcome";
    // Java's answer is given by hand; the recorder only notes the request.
    JNIDataHelper::On_WeixinQQ_Login_Event_Notify(1, 1, "open", "union", "阿雀", 0, "", 0);
    ASSERT_TRUE(waitUntil([&] { return shown<Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer>(); }));
    const CLoginedUserInfo& player = *CUserInfoManager::GetInstance()->GetLoginedUser();
    EXPECT_EQ(player.getNickName(), "阿雀");
    EXPECT_GT(player.GetJifenPai(), 0);

    // The room layer appears while the wait layer is up, and must go again before the hall opens.
    EXPECT_TRUE(shown<CEMaJiangRoomLayer>());
    EXPECT_TRUE(waitUntil([&] { return !shown<CEMaJiangRoomLayer>(); }, 3));
    EXPECT_TRUE(waitUntil([&] { return shown<MaJiangHallLayer>(); }));
}

using RevokedLogin = LocalServerTest;

// The server refuses a saved login that it no longer honours, and says to forget it: the retry must not offer it again.
TEST_F(RevokedLogin, GivesWayToTheWeChatIdentityOnTheNextAttempt) {
    localserver::User& known = server.users().findOrAdd(kAccount);
    known.password = "issued";
    // The saved password differs from the "issued" one that the server holds, which provokes the
    // refusal.
    CUserInfoManager::GetInstance()->SaveLoginedAccountToFile(known.id, kNickname, "outdated", 1, "union-id");
    ASSERT_NO_FATAL_FAILURE(launch());
    tap("Button_2");
    ASSERT_TRUE(waitUntil([&] { return showsText("登录已失效,请重新登录"); }));

    // No second tap: the screen tries again by itself. The same user id and the password "issued"
    // then show that the server's data replaced the outdated login.
    ASSERT_TRUE(waitUntil([&] { return shown<Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer>(); }));
    EXPECT_EQ(CUserInfoManager::GetInstance()->loggedInUserId(), known.id);
    EXPECT_EQ(CUserInfoManager::GetInstance()->GetLoginedUser()->GetPassWord(), "issued");
}

}  // namespace
