/*
 * Tests ZJHGLobalData: values asked of Java, small files of fixed layout, the encrypted app
 * secret, server addresses, quick phrases and the tick counter. put() and get() go straight to the
 * files, around the code under test, so that damaged content can be planted and the exact bytes
 * compared. Reading a file that does not exist gives "no file", which tells it apart from an empty
 * one.
 */
#include <filesystem>

#include "app/LaunchSettings.h"
#include "app/ZJHGLobalData.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "tests/support/GameTest.h"
#include "tests/support/NextLaunch.h"

using namespace std::literals;
using testing::HasSubstr;
using testing::Not;

namespace {

class Configuration : public GameTest {
protected:
    static ZJHGLobalData& data() { return *ZJHGLobalData::GetInstace(); }
    void put(const std::string& name, const std::string& bytes) { engine::files::write(dataFile(name), bytes); }
    std::string get(const std::string& name) { return engine::files::read(dataFile(name)).value_or("no file"); }
};

TEST_F(Configuration, AsksJavaAgainOnlyForWhatIsStillMissing) {
    java.answer("JNIGetDeviceID", "device");
    java.answer("JNIGetTelephoneoperator", "  China Mobile ");
    EXPECT_EQ(data().GetDEviceID(), "device");
    EXPECT_EQ(data().GetTelPhoneOperator(), "China Mobile");
    EXPECT_EQ(data().GetGameQudaoID(), 0);

    // The device id is known by now and keeps its first value, while the model and the channel
    // were still empty or 0 and are asked for again. The IMSI is the exception: an empty first
    // answer is final.
    java.answer("JNIGetDeviceID", "another");
    java.answer("JNIGetDeviceModel", "model");
    java.answer("JNIGetDeviceIMSI", "460");
    java.answer("JNIGetMyChannelID", 7);
    EXPECT_EQ(data().GetGameQudaoID(), 7);
    java.answer("JNIGetMyChannelID", 8);
    data().InitDeviceID();
    EXPECT_EQ(data().GetDEviceID(), "device");
    EXPECT_EQ(data().GetDeviceModel(), "model");
    EXPECT_EQ(data().GetDeviceIMSI(), "") << "asked for only once";
    EXPECT_EQ(data().GetGameQudaoID(), 7);
}

TEST_F(Configuration, RestoresTheLoginTypeBlockWithoutItsReservedWords) {
    const std::string name = "server_config_login_wx_auto_type.dat";
    const std::string block = "\1\0\0\0\2\0\0\0\3\0\0\0\4\0\0\0\5\0\0\0\6\0\0\0\7\0\0\0"s;
    put(name, block.substr(0, 27));
    data().InitRead_Server_Config_Login_Type_Data();
    EXPECT_EQ(data().loginTypeData.m_youke_denglu_show_type, 0);

    // The block is seven little-endian words, 28 bytes; the 27 bytes above were refused whole, and
    // extra bytes at the end are ignored. Saving writes the third, sixth and seventh words as 0.
    // The user id is the fifth word, at offset 16, and -1 leaves its old value of 5.
    put(name, block + "more");
    data().InitRead_Server_Config_Login_Type_Data();
    EXPECT_EQ(data().loginTypeData.m_cur_login_type, 4);
    data().Save_Login_Success_UserId_For_Login_Type_data(-1);
    EXPECT_EQ(get(name), "\1\0\0\0\2\0\0\0\0\0\0\0\4\0\0\0\5\0\0\0\0\0\0\0\0\0\0\0"s);
    data().Save_Login_Success_UserId_For_Login_Type_data(0x0109);
    EXPECT_EQ(get(name).substr(16, 4), "\x09\1\0\0"s);
}

TEST_F(Configuration, KeepsTheSecretEncryptedAndIgnoresAnyOtherFile) {
    const std::string name = "w_scr_kk_ee.dat";
    const std::string secret = "top-secret" + std::string(95, 'x');
    data().SaveAppSecretInfo(secret);
    const std::string sealed = get(name);
    EXPECT_THAT(sealed + logText(), Not(HasSubstr("top-secret")));

    // A different secret is in memory before the bad files are loaded, so the checks can tell a
    // refused file from one that merely emptied the value.
    data().SaveAppSecretInfo("current");
    std::string tampered = sealed;
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    for (const std::string& content : {tampered, sealed.substr(0, 99), std::string(100, 'p'), ""s}) {
        put(name, content);
        data().InitLoadAppSecretInfo();
        EXPECT_EQ(data().GetWeixinAppSecret(), "current");
    }

    put(name, sealed);
    data().InitLoadAppSecretInfo();
    // The secret has 10 + 95 = 105 characters, of which the first 100 are kept.
    EXPECT_EQ(data().GetWeixinAppSecret(), secret.substr(0, 100));
}

TEST_F(Configuration, TheSecretOutlivesTheLossOfTheKeyFileDuringTheRun) {
    const std::string name = "w_scr_kk_ee.dat";
    data().SaveAppSecretInfo("old");
    const std::string old = get(name);
    std::filesystem::remove(dataFile("keystore.key"));
    std::filesystem::create_directory(dataFile("keystore.key"));
    data().SaveAppSecretInfo("new");
    EXPECT_EQ(get(name), old) << "sealed with a key that the next launch would not have";

    // Once the path is free again, saving puts the key of this run back instead of making another.
    // That is why the record from before the loss and the one written now both open with the key
    // read from the file.
    std::filesystem::remove(dataFile("keystore.key"));
    data().SaveAppSecretInfo("newer");
    const std::string fresh = get(name);
    readTheKeyAsTheNextLaunchWould();
    put(name, old);
    data().InitLoadAppSecretInfo();
    EXPECT_EQ(data().GetWeixinAppSecret(), "old");
    put(name, fresh);
    data().InitLoadAppSecretInfo();
    EXPECT_EQ(data().GetWeixinAppSecret(), "newer");
}

TEST_F(Configuration, WithoutAPlaceForTheKeyTheSavedSecretStaysAsItWas) {
    const std::string name = "w_scr_kk_ee.dat";
    std::filesystem::create_directory(dataFile("keystore.key"));
    put(name, "old record");
    data().SaveAppSecretInfo("new");
    EXPECT_EQ(get(name), "old record");
    EXPECT_EQ(data().GetWeixinAppSecret(), "new");
    EXPECT_THAT(logText(), HasSubstr("cannot keep the key in " + dataFile("keystore.key")));
}

TEST_F(Configuration, ConnectsByTheLaunchSettingsWhateverAddressIsRemembered) {
    ZJHGLobalData::saveLoginIpToFile(" " + std::string(60, 'a'));
    // The file holds 100 bytes, with the first 50 characters of the address in front. The value in
    // memory is cut to 49 characters, a space and 48 letters, and then loses the space.
    EXPECT_EQ(get("loginip.dat"), " " + std::string(49, 'a') + std::string(50, '\0'));
    EXPECT_EQ(data().m_login_server_ip, std::string(48, 'a'));

    LaunchSettings::current() = {"login.test", ""};
    EXPECT_EQ(data().GetLoginServerIp(), "login.test");
    EXPECT_EQ(data().GetYaoqingHaoYou_Url(), "http://login.test/InviteMJ.html");
    // Until a web host is set, the pages are addressed at the login host.
    LaunchSettings::current().webHost = "web.test:81";
    EXPECT_EQ(data().Get_Share_To_Firend_Url(), "http://web.test:81/ShareMJ.html");
}

TEST_F(Configuration, EveryQuickPhraseHasItsVoice) {
    EXPECT_EQ(data().GetSysDefineWordById(3, 0), "我去,打错牌了");
    EXPECT_EQ(data().GetSysDefineWordById(11, 1), "");
    EXPECT_EQ(data().GetSysDefineWordSoundFilename(2, 2), "music/common_chat_system_define_chaoshan_man/chat2.mp3");
    for (const bool mandarin : {false, true}) {
        data().mandarinPhrases = mandarin;
        for (const int sex : {0, 1}) {
            EXPECT_EQ(data().GetSysDefineChangYongWordMap(sex).size(), mandarin ? 11u : 10u);
            for (const auto& [id, text] : data().GetSysDefineChangYongWordMap(sex)) {
                EXPECT_NE(engine::files::find(data().GetSysDefineWordSoundFilename(id, sex)), "") << text;
            }
        }
    }
    // The loop leaves mandarinPhrases on. A sex other than 0 and 1 gets the man's voice in the
    // Chaoshan set, as checked above, but the female one in this set.
    EXPECT_EQ(data().GetSysDefineWordSoundFilename(2, 2), "music/common_chat_system_define_female/fix_msg_2.mp3");
}

TEST_F(Configuration, IntervalsSurviveTheWrapOfTheTick) {
    engine::Clock::stopAt(1'700'000'000s + 250ms);
    EXPECT_EQ(ZJHGLobalData::GetTickCountSec(), 1'700'000'000);
    EXPECT_EQ(ZJHGLobalData::GetMyRavariTickCount(), 250);

    // The tick goes from 250 to INT32_MAX - 50, and 5000 ms later it has wrapped to a negative
    // number. Comparing ticks directly would fail here; ticksSince() still gives the true
    // distance.
    engine::Clock::advance(std::chrono::milliseconds(INT32_MAX - 300));
    const int32_t before = ZJHGLobalData::GetMyRavariTickCount();
    engine::Clock::advance(5s);
    EXPECT_LT(ZJHGLobalData::GetMyRavariTickCount(), 0);
    EXPECT_EQ(ZJHGLobalData::ticksSince(before), 5000);
}

}  // namespace
