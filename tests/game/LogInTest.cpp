/*
 * Logs the real client on to the local server and compares the client's user record with what the
 * server holds. One test goes from the welcome screen to a confirmed log-on, the other cuts the
 * hall link and has the client log on again.
 */
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/user/CLoginedUserInfo.h"
#include "account/user/CUserInfoManager.h"
#include "app/LaunchSettings.h"
#include "localserver/hall/HallService.h"
#include "net/CNetWorkOpUtils.h"
#include "tests/support/LocalServerTest.h"

using namespace localserver;
using namespace testing;

namespace {

using LogInTest = LocalServerTest;

TEST_F(LogInTest, FromTheWelcomeScreenToAConfirmedLogon) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_TRUE(CUserInfoManager::GetInstance()->IsUserLoginedMainHallSucccessded());
    const CLoginedUserInfo& player = *CUserInfoManager::GetInstance()->GetLoginedUser();
    EXPECT_EQ(player.getNickName(), kNickname);
    EXPECT_EQ(player.GetJifenPai(), 100);

    const std::string headImage = LaunchSettings::current().webUrl("/head/2.png");
    EXPECT_TRUE(waitUntil([&] { return player.GetHeadImgURL() == headImage; }));
    EXPECT_TRUE(waitUntil([&] { return server.sessionOf(serverUser().id, Port::Room); }));
    // The password must not show up in the log.
    EXPECT_THAT(logText(), Not(HasSubstr(serverUser().password)));
}

TEST_F(LogInTest, ACutHallConnectionLogsOnAgainWithTheIssuedPassword) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    server.cutConnections(Port::Hall);
    // The balance changes after the cut, so 105, that is 100 + 5, shows that the client has
    // fetched it anew.
    server.service<HallService>().changeRoomCards(serverUser(), 5);
    step(1);
    ZJHUserInfoLogicManager::GetInstance()->EnsureConnectFindMainHallServer();
    EXPECT_TRUE(waitUntil([] {
        CNetWorkOpUtils::GetInstance()->NetEventPoolMsg();
        return CUserInfoManager::GetInstance()->GetLoginedUser()->GetJifenPai() == 105;
    }));
}

}  // namespace
