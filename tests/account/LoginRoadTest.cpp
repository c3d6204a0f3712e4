#include "account/login/Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer.h"
#include "account/user/CUserInfoManager.h"
#include "app/JNIDataHelper.h"
#include "app/LaunchSettings.h"
#include "app/startup/GameApplication.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/RecordingJava.h"

namespace {

using LoginRoad = GameTest;

TEST_F(LoginRoad, LeadsFromTheLaunchToAConfirmedLogonAtTheLocalServer) {
    RecordingJava java;
    InProcessServer server;
    LaunchSettings::current() = {testAddress(),
                                 testAddress() + ":" + std::to_string(InProcessServer::testOptions().httpPort)};
    GameApplication application;
    application.didFinishLaunching();
    step(4.5);

    tap("Button_2");
    ASSERT_EQ(java.callsTo("JNISendLoginRequest").size(), 1u) << "the secret should have come during the welcome";
    JNIDataHelper::On_WeixinQQ_Login_Event_Notify(1, 1, "open", "union", "阿雀", 0, "", 0);
    ASSERT_TRUE(waitUntil([&] { return shown<Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer>(); }));
    const CLoginedUserInfo& player = *CUserInfoManager::GetInstance()->GetLoginedUser();
    EXPECT_EQ(player.getNickName(), "阿雀");
    EXPECT_GT(player.GetJifenPai(), 0);

    EXPECT_TRUE(shown<CEMaJiangRoomLayer>());
    EXPECT_TRUE(waitUntil([&] { return !shown<CEMaJiangRoomLayer>(); }, 3));
    EXPECT_TRUE(waitUntil([&] { return shown<MaJiangHallLayer>(); }));
}

}  // namespace
