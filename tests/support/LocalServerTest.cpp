/*
 * Points the whole game at the in-process server and plays the Java side: a login request is
 * authorised inside the call, and a head image is fetched over HTTP, saved and reported back. The
 * hosts and Java reactions must be in place before launch, which the constructor sees to, and
 * logIn builds on launch.
 */
#include "tests/support/LocalServerTest.h"

#include "account/login/DDZSelectTecentLoginLayer.h"
#include "account/login/Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer.h"
#include "account/user/CUserInfoManager.h"
#include "app/JNIDataHelper.h"
#include "app/LaunchSettings.h"
#include "app/startup/GameApplication.h"
#include "engine/platform/Files.h"
#include "engine/platform/HttpClient.h"

using namespace engine;

namespace {

void authorise(const RecordingJava::Arguments&) {
    JNIDataHelper::On_WeixinQQ_Login_Event_Notify(1, 1, "open-id", "union-id", LocalServerTest::kNickname, 0,
                                                  LaunchSettings::current().webUrl("/head/2.png"), 0);
}

void downloadHeadImage(const RecordingJava::Arguments& arguments) {
    const std::string url = std::get<std::string>(arguments.at(0));
    HttpClient::get(url, [url](const HttpResponse& response) {
        // The part after the last slash names the file, so /head/2.png is saved as head_2.png.
        const std::string path = files::writableFolder() + "head_" + url.substr(url.rfind('/') + 1);
        // A failed download is not written but still reported, with saved false.
        const bool saved = response.succeeded() && files::write(path, response.body);
        JNIDataHelper::On_AndroidNotifyDownloadFileResult(url, path, saved);
    });
}

}  // namespace

LocalServerTest::LocalServerTest(localserver::Options options) : server(std::move(options)) {
    pointGameAt(server, java);
}

void LocalServerTest::pointGameAt(const localserver::Server& server, RecordingJava& java) {
    LaunchSettings::current().loginHost = testAddress();
    LaunchSettings::current().webHost = testAddress() + ":" + std::to_string(server.options().httpPort);
    java.react("JNISendLoginRequest", authorise);
    java.react("JNIDownloadUserHeadImgFile", downloadHeadImage);
}

void LocalServerTest::launch() {
    ASSERT_TRUE(GameApplication().didFinishLaunching());
    ASSERT_TRUE(waitUntil([this] { return shown<DDZSelectTecentLoginLayer>(); }));
    step(1);  // The fade takes no input.
}

void LocalServerTest::logIn() {
    // A failed ASSERT in launch leaves only launch itself, so this macro is needed to end logIn
    // too.
    ASSERT_NO_FATAL_FAILURE(launch());
    tap("Button_2");
    ASSERT_TRUE(waitUntil([this] { return shown<Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer>(); }));
}

localserver::User& LocalServerTest::serverUser() {
    localserver::User* user = server.users().find(CUserInfoManager::GetInstance()->loggedInUserId());
    // ASSERT macros need a void function, so a missing user throws instead.
    if (!user) throw std::logic_error("nobody is logged in");
    return *user;
}
