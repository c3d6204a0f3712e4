/*
 * Tests what is remembered about users: the saved WeChat and guest logins, the logon reply, head
 * pictures and the announced server lists. All go through the one CUserInfoManager instance, which
 * saves to files in the test's data folder; InitLoadInfo() reads them back and so plays the part
 * of the next launch. Most checks compare file bytes at fixed offsets, so a changed record layout
 * shows here before it makes existing files unreadable.
 */
#include <filesystem>

#include "account/DownloadFileInfoManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/TDInvFileUtils.h"
#include "engine/platform/Clock.h"
#include "tests/support/SignedInTest.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kWeChatFile = "third_platform_login.dat";
constexpr const char* kDownload = "JNIDownloadUserHeadImgFile";

CUserInfoManager& users() {
    return *CUserInfoManager::GetInstance();
}

Payload fileBytes(const std::string& name) {
    return Payload(TDInvFileUtils::getFileBufByName(name).value_or(Bytes{}));
}

using SavedLogin = OnlineTest;

TEST_F(SavedLogin, HasItsLayoutAndHidesTheLongestPassword) {
    const std::string password(32, 'p');
    users().SaveLoginedAccountToFile(7, "account", password, 1, "union");

    Payload file = fileBytes(kWeChatFile);
    EXPECT_THAT(std::string(file.bytes().begin(), file.bytes().end()), Not(HasSubstr("pppp")));
    // The sealed password fills bytes 54 to 103. It is overwritten with zeros before the
    // comparison because its bytes can't be predicted; the rest must match exactly, up to the date
    // that ends at byte 172.
    EXPECT_EQ(file.put(54, Bytes(50)),
              Payload().i32(0, 7).text(4, "account").i32(104, 1).text(108, "union").i32s(160, {126, 2, 14}));

    users().InitLoadInfo();
    EXPECT_EQ(users().savedWeChatLogin().login.password.str(), password);
    EXPECT_EQ(users().savedGuestLogin().userId, 0);
}

TEST_F(SavedLogin, IsReusableUntilMidnightOrLogout) {
    users().SaveLoginedAccountToFile(7, "account", "password", 1, "union");
    EXPECT_FALSE(users().canReuseWeChatLogin()) << "not before the next launch";
    users().InitLoadInfo();
    // The two steps add up to 11 h 30 min: the first check falls in the last minute of the day of
    // the login, the second on the next day.
    engine::Clock::advance(11h + 29min);
    EXPECT_TRUE(users().canReuseWeChatLogin());
    engine::Clock::advance(1min);
    EXPECT_FALSE(users().canReuseWeChatLogin());

    users().SaveLoginedAccountToFile(7, "account", "password", 1, "union");
    // Logging out has to reach the file as well as the memory, or the load that follows would
    // bring user 7 back.
    users().ClearLoginInfo();
    users().InitLoadInfo();
    EXPECT_EQ(users().savedWeChatLogin().login.userId, 0);
}

TEST_F(SavedLogin, IsNotReusedWhenDamaged) {
    users().SaveLoginedAccountToFile(7, "account", "password", 1, "union");
    const Payload good = fileBytes(kWeChatFile);
    // Each case spoils one thing in a record that is otherwise good. The whole record has 172
    // bytes and its part before the date 160, so 171 and 159 are each one byte short. Byte 70 lies
    // inside the sealed password, and inverting it makes sure that it differs.
    const std::pair<const char*, Payload> cases[] = {
        {"cut in the date", Payload(good).resize(171)},
        {"cut in the login", Payload(good).resize(159)},
        {"user 0", Payload(good).i32(0, 0)},
        {"no account", Payload(good).u8(4, 0)},
        {"no union id", Payload(good).u8(108, 0)},
        {"guest", Payload(good).i32(104, 0)},
        {"password altered", Payload(good).u8(70, ~good.bytes()[70])},
    };
    for (const auto& [name, file] : cases) {
        users().ClearLoginInfo();
        TDInvFileUtils::saveFileBuf(file.bytes(), kWeChatFile);
        users().InitLoadInfo();
        EXPECT_FALSE(users().canReuseWeChatLogin()) << name;
    }
}

TEST_F(SavedLogin, StaysAsItWasWhenThePasswordCannotBeSealed) {
    // A folder under the name of the key file leaves no place to keep a key. Saving must then give
    // up before it touches the old record.
    std::filesystem::create_directory(dataFile("keystore.key"));
    TDInvFileUtils::saveFileBuf(Bytes{1, 2, 3}, kWeChatFile);
    users().SaveLoginedAccountToFile(7, "account", "password", 1, "union");
    EXPECT_EQ(fileBytes(kWeChatFile), Payload(Bytes{1, 2, 3}));
}

TEST_F(SavedLogin, OfAGuestHasItsOwnFileAndNeedsAUser) {
    users().SaveLoginedAccountToFile(0, "guest", "password", 0, "");
    EXPECT_TRUE(std::filesystem::is_empty(dataFile("")));

    // A guest's record has no date and so ends at 160 bytes, and the union id passed here is
    // dropped. ClearLoginInfo() leaves this file alone, which is why the load still finds the
    // password.
    users().SaveLoginedAccountToFile(9, "guest", "password", 0, "union");
    users().ClearLoginInfo();
    users().InitLoadInfo();
    EXPECT_EQ(fileBytes("slogin.dat").size(), 160u);
    EXPECT_EQ(users().savedGuestLogin().password.str(), "password");
    EXPECT_EQ(users().savedGuestLogin().unionId.str(), "");
    EXPECT_EQ(fileBytes("server_config_login_wx_auto_type.dat").i32At(16), 9);
}

using UserStore = OnlineTest;

TEST_F(UserStore, ReadsTheOlderLogonReplyUpToACutItem) {
    // After 32 fixed bytes come items of length, kind and text. Kind 3 has length 4, so "annX"
    // fills bytes 40 to 43 and the next item starts at 44; the last byte of a text is its
    // terminator's place and gives "ann". Kind 77 is skipped by its length. The final length runs
    // past the end, so reading stops there but keeps what came before.
    Payload reply = Payload(32).u16(0, 3).u8(2, 1).i32(4, 55).i32s(12, {10, 20, 30});
    reply.i32s(32, {4, 3}).text(40, "annX").i32s(44, {2, 77}).i32s(54, {3, 4}).text(62, "pwX");
    reply.i32s(65, {INT32_MAX, 9}).text(73, "cut");
    users().OnLoginSucStartMsg(reply);

    const CLoginedUserInfo& user = *users().GetLoginedUser();
    EXPECT_EQ(user.getUserID(), 55u);
    EXPECT_EQ(user.getMoney(), 20u);
    EXPECT_EQ(user.GetDisplayNickName(), "ann");
    EXPECT_EQ(user.GetPassWord(), "pw");
    EXPECT_EQ(user.getUnderLine(), "");
}

class HeadPictures : public SignedInTest {
protected:
    void finishDownload(const std::string& url) {
        // The picture is written before its download is reported, since a saved name counts only
        // while its file exists.
        TDInvFileUtils::saveFileBuf(Bytes{1}, "face.png");
        DownloadFileInfoManager::GetInstance()->On_AndroidNotifyDownloadFileResult(url, picture, 1);
        DownloadFileInfoManager::GetInstance()->EventMsgLoop();
    }

    const std::string picture = dataFile("face.png");
};

TEST_F(HeadPictures, OneDownloadServesEverybodyWithThatAddress) {
    player().setHeadImage("http://a/1");
    users().SetMJ_Readed_UserId_FaceHead_Img_Url(2, "http://a/1");
    users().SetMJ_Readed_UserId_FaceHead_Img_Url(3, "http://a/1");
    users().SetMJ_Readed_UserId_FaceHead_Img_Url(4, "http://a/other");
    finishDownload("http://a/1");

    const auto record = [&](uint32_t id) { return Payload(404).i32(0, id).text(4, "http://a/1").text(204, picture); };
    EXPECT_EQ(fileBytes("sloginuserheadimgurl.dat"), record(kUserId));
    EXPECT_EQ(fileBytes("faceimg_url_other_2.dat"), record(2));
    EXPECT_EQ(users().Get_Other_User_Face_Img_Url_Saved_Filename(3), picture);
    EXPECT_EQ(users().Get_Other_User_Face_Img_Url_Saved_Filename(4), "");
}

TEST_F(HeadPictures, OfAnEarlierRunAreUsedOnlyWhileAddressAndFileStillHold) {
    TDInvFileUtils::saveFileBuf(Bytes{1}, "face.png");
    users().SaveUserHeadImgUrl(2, "http://a/2", picture);
    users().SaveUserHeadImgUrl(3, "http://a/old", picture);
    users().SaveUserHeadImgUrl(4, "http://a/4", dataFile("gone.png"));
    // User 2 still has the saved address and its file. User 3 has a new address and the file of
    // user 4 is gone, so just these two are downloaded again.
    for (const int id : {2, 3, 4}) users().SetMJ_Readed_UserId_FaceHead_Img_Url(id, "http://a/" + std::to_string(id));

    EXPECT_EQ(users().Get_Other_User_Face_Img_Url_Saved_Filename(2), picture);
    EXPECT_EQ(java.callsTo(kDownload), (std::vector<RecordingJava::Arguments>{{"http://a/3", 3}, {"http://a/4", 4}}));

    users().SaveSelfHeadImgUrl(kUserId, "http://a/me", picture);
    users().InitLoadInfo();
    EXPECT_EQ(DownloadFileInfoManager::GetInstance()->GetUrlSavedFilename("http://a/me"), picture);
}

TEST(ServerList, AnswersFromTheActiveListAndPrefersSuggestedServers) {
    // The addresses hold their first part in the lowest byte: 0x0400000a is 10.0.0.4. The user
    // count below adds up the games, 5 + 5 + 5 = 15, and leaves out the halls' 1 and 2.
    const AnnouncedServer halls[] = {{5, 50, 0x0500000a, 1}, {4, 40, 0x0400000a, 2}, {4, 41}};
    const AnnouncedServer games[] = {{1, 10, 0, 5}, {2, 20, 0, 5, 1, "二"}, {3, 30, 0, 5, 2}};
    const SuggestIDInfo suggestions[] = {{2, 0, 2, {9, 2}}, {3, 8, 1, {1}}, {1, 0, 6, {5}}};
    users().changeServerList([&](CServerList& list) {
        list.AppendGameHallServerInfoBuffer(halls);
        list.AppendGamePlayServerInfoBuffer(games);
        list.SetSuggestIDInfoBuf(suggestions);
    });
    std::string host;
    int port = 0;
    EXPECT_FALSE(users().FindMainHallServerInfo(host, port));

    users().changeServerList([](CServerList& list) {
        // New lists answer no question until they are made active. This has to come before the
        // reset, which empties the buffer for the next announcement and leaves the active lists as
        // they are.
        list.ActiveServerListBuffer();
        list.ResetServerListBuffer();
    });
    EXPECT_TRUE(users().FindMainHallServerInfo(host, port));
    EXPECT_EQ(host + ":" + std::to_string(port), "10.0.0.4:40");
    EXPECT_EQ(users().GetAllOnLineUserCount(), 15);
    EXPECT_EQ(users().GetGameServerFirstLoginLabelText(), "游戏2区 (二)");

    const auto portFor = [&](int roomKind) { return users().FindRoomLoginServerInfo(roomKind, host, port) ? port : 0; };
    EXPECT_EQ(portFor(8), 10);
    // A server chosen by hand goes before the suggested one, provided it takes logins. Choosing 1
    // therefore has no effect, while choosing 3 beats the suggestion of server 1 for room kind 8.
    users().SetUserManualFirstLoginGameServerID(1);
    EXPECT_EQ(portFor(7), 20) << "server 1 takes no logins";
    users().SetUserManualFirstLoginGameServerID(3);
    EXPECT_EQ(portFor(8), 30);
}

}  // namespace
