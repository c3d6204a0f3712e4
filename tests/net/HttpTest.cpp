/*
 * Sends the client's requests and downloads to a web server running in the test's own process.
 * Answers reach the fixture as notifications, through subscriptions made by observe(), or as
 * download events, and both end as text in heard. answers() lets the network settle, runs a frame
 * to deliver what is waiting, then returns the list and empties it. The server reads body on
 * another thread, so serve() changes it under the lock.
 */
#include <httplib.h>

#include <filesystem>

#include "account/DownloadFileInfoManager.h"
#include "app/LaunchSettings.h"
#include "app/ZJHGLobalData.h"
#include "engine/platform/Files.h"
#include "engine/platform/NotificationCenter.h"
#include "net/HttpUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/Network.h"
#include "tests/support/RecordingJava.h"

using namespace engine;
using namespace testing;

namespace {

/// The game's web host answers "/moved" with a redirect to `body`, "/missing" with 404 and the rest with `body`.
class HttpTest : public GameTest, public DownloadFilEventLisnter {
protected:
    HttpTest() {
        // One worker: the library's pool of workers races inside itself, out of the sanitizer's sight, and the
        // client's requests stay in flight together all the same while the second waits its turn.
        web.new_task_queue = [] { return new httplib::ThreadPool(1); };
        web.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard guard(lock);
            if (request.path == "/moved") return response.set_redirect(body);
            if (request.path == "/missing") response.status = 404;
            response.set_content(body, "text/plain");
        });
        // Binding comes before the thread starts because the setting needs the port. The
        // constructor then waits until the server runs, so that stop() in a short test cannot come
        // before listening begins.
        LaunchSettings::current().webHost = testAddress() + ":" + std::to_string(web.bind_to_any_port(testAddress()));
        thread = std::jthread([this] { web.listen_after_bind(); });
        serveUntil([this] { return web.is_running(); });
        downloads.RegDownloadEventLisnter(this);
    }
    // Has to happen before the members go: thread is declared last and so destroyed first, and its
    // join would wait for ever on a server still listening.
    ~HttpTest() override { web.stop(); }

    void serve(std::string text) {
        const std::lock_guard guard(lock);
        body = std::move(text);
    }
    static std::string url(const std::string& path) { return LaunchSettings::current().webUrl(path); }

    // The caller must keep the result, since dropping it ends the observation.
    NotificationCenter::Subscription observe(const std::string& name) {
        return NotificationCenter::subscribe<HttpEventData>(name, [this](const HttpEventData& event) {
            heard.push_back(std::to_string(event.result) + "|" + event.tag + "|" + event.text);
        });
    }
    void On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& path) override {
        heard.push_back(url + "|" + path);
    }
    void Notify_WX_AppSecret_Download_Event(int ok, const std::string& secret) override {
        heard.push_back(std::to_string(ok) + "|" + secret);
    }

    /// What has been heard once every request is answered.
    std::vector<std::string> answers() {
        settleNetwork();
        frame();
        return std::exchange(heard, {});
    }

    RecordingJava java;
    DownloadFileInfoManager& downloads = *DownloadFileInfoManager::GetInstance();
    std::vector<std::string> heard;
    std::mutex lock;
    std::string body;
    httplib::Server web;
    std::jthread thread;
};

TEST_F(HttpTest, AnAnswerIsPostedOnceUnderItsTagOnTheNextFrame) {
    // Nothing is expected to listen on port 1, so the requests below could not succeed if the
    // client obeyed this proxy.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    auto subscription = observe("T");
    const auto other = observe("other");
    // The length is given because the zero byte would otherwise end the string: 1 + 1 + 6 = 8. All
    // of it must arrive, and its text must stay out of the log.
    const std::string binary("a\0secret", 8);
    serve(binary);
    HttpUtils::getInstance()->requestHttp(url("/page"), "T");
    settleNetwork();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(answers(), ElementsAre("1|T|" + binary));
    EXPECT_THAT(logText(), Not(HasSubstr("secret")));
    // With the request type given, the second argument is no longer the tag; that comes last.
    HttpUtils::getInstance()->requestHttp(url("/page"), "unsent", HttpRequestType::Get, "T");
    EXPECT_THAT(answers(), ElementsAre("1|T|" + binary));

    HttpUtils::getInstance()->requestHttp(url("/page"), "T");
    subscription.reset();
    EXPECT_THAT(answers(), IsEmpty());
}

TEST_F(HttpTest, WhatIsNoWholeWebAnswerFails) {
    const auto subscription = observe("T");
    files::write(dataFile("private"), "local file");
    const std::string localFile = "file://" + dataFile("private");
    // The local file exists, so a failure to read it, directly or through a redirect, is due to
    // its scheme. /moved sent to itself would never end, and 17 << 20 is a body of 17 MiB, more
    // than is accepted.
    const std::pair<std::string, std::string> cases[] = {
        {url("/missing"), "page"},
        {"http://" + testAddress() + ":1/", ""},
        {"", ""},
        {localFile, ""},
        {url("/moved"), localFile},
        {url("/moved"), "/moved"},
        {url("/huge"), std::string(17 << 20, 'x')},
    };
    for (const auto& [address, content] : cases) {
        serve(content);
        HttpUtils::getInstance()->requestHttp(address, "T");
        EXPECT_THAT(answers(), ElementsAre("0||response is not succeed")) << address;
    }
}

TEST_F(HttpTest, RulesPicturesAreSavedOneAtATimeByEachObject) {
    const auto subscription = observe("HTTP_SELF_HELP_DOWNLOAD_OVER");
    serve("picture");
    const auto busy = HttpUtils::create();
    busy->downLoadHelpPic(url("/a.png"), "1");
    // Dropped, as busy still has its first picture under way; a separate object can fetch its own
    // at the same time.
    busy->downLoadHelpPic(url("/b.png"), "2");
    HttpUtils::create()->downLoadHelpPic(url("/c.png"), "3");
    EXPECT_THAT(answers(), UnorderedElementsAre("1|1|" + dataFile("help_2_1.png"), "1|3|" + dataFile("help_2_3.png")));

    serve("error page");
    busy->downLoadHelpPic(url("/missing"), "1");
    EXPECT_THAT(answers(), IsEmpty());
    EXPECT_EQ(files::read(dataFile("help_2_1.png")), "picture");

    // A directory of that name makes the write fail. The request after it shows that the failure
    // frees the object for new work.
    std::filesystem::create_directory(dataFile("help_2_2.png"));
    busy->downLoadHelpPic(url("/b.png"), "2");
    EXPECT_THAT(answers(), IsEmpty()) << "it could not be written";
    busy->downLoadHelpPic(url("/a.png"), "1");
    EXPECT_THAT(answers(), SizeIs(1));
}

TEST_F(HttpTest, AHeadPictureIsKeptOnlyWhenItIsOne) {
    const auto record = std::bind_front(&DownloadFileInfoManager::On_AndroidNotifyDownloadFileResult, &downloads);
    for (const std::string& content : {std::string("no picture"), *files::read(files::find("server/head_1.png"))}) {
        // In the second round this also checks the first: content that is no picture leaves
        // nothing recorded.
        EXPECT_EQ(downloads.GetUrlSavedFilename(url("/face")), "");
        serve(content);
        HttpUtils::create()->downloadHeadPic(url("/face"), "face.png", record);
        answers();
    }
    EXPECT_EQ(downloads.GetUrlSavedFilename(url("/face")), dataFile("face.png"));
}

TEST_F(HttpTest, OnlyAGoodSecretFileReplacesTheSecret) {
    // The good file comes first, because each later one must leave its secret in place. An empty
    // secret is told as 1 but not stored, and 1 << 20 opening brackets could exhaust the stack of
    // a parser that recurses without limit.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"wx9e3a7c5d2b8e6a1f": "good-secret"})", "1|good-secret"},
        {R"({"wx9e3a7c5d2b8e6a1f": ""})", "1|"},
        {R"({"wx9e3a7c5d2b8e6a1f": 7})", "0|"},
        {R"({"other": "x"})", "0|"},
        {R"(["wx9e3a7c5d2b8e6a1f"])", "0|"},
        {"<html>", "0|"},
        {std::string(1 << 20, '['), "0|"},
    };
    for (const auto& [file, told] : cases) {
        serve(file);
        downloads.DownloadAppSecretLocal();
        EXPECT_THAT(answers(), ElementsAre(told)) << file.substr(0, 40);
        EXPECT_EQ(ZJHGLobalData::GetInstace()->GetWeixinAppSecret(), "good-secret");
    }
    EXPECT_THAT(logText(), Not(HasSubstr("good-secret")));
}

TEST_F(HttpTest, DownloadsFromJavaWaitForThePumpAndAreFetchedAgainWhenTheirFileIsGone) {
    const std::string path = dataFile("face.png");
    files::write(path, "picture");
    // Results arrive on another thread and are held until EventMsgLoop. Only the second is told:
    // the failure after it does not undo it, and a result with no address is dropped.
    std::jthread([&] {
        downloads.On_AndroidNotifyDownloadFileResult("url", "earlier", 1);
        downloads.On_AndroidNotifyDownloadFileResult("url", path, 1);
        downloads.On_AndroidNotifyDownloadFileResult("url", "failed", 0);
        downloads.On_AndroidNotifyDownloadFileResult("", "nameless", 1);
    }).join();
    EXPECT_THAT(heard, IsEmpty());
    downloads.EventMsgLoop();
    downloads.EventMsgLoop();
    EXPECT_THAT(answers(), ElementsAre("url|" + path));

    // The file is still there, so the listener is told from the record and Java is not asked.
    downloads.CheckDownloadImgFile("url", 7);
    EXPECT_THAT(answers(), ElementsAre("url|" + path));
    EXPECT_THAT(java.callsTo("JNIDownloadUserHeadImgFile"), IsEmpty());

    std::filesystem::remove(path);
    // With the file gone the record is forgotten, and Java gets the address and the 7 to fetch it
    // again.
    downloads.CheckDownloadImgFile("url", 7);
    EXPECT_THAT(answers(), IsEmpty());
    EXPECT_THAT(java.callsTo("JNIDownloadUserHeadImgFile"),
                ElementsAre(RecordingJava::Arguments{std::string("url"), 7}));
    EXPECT_EQ(downloads.GetUrlSavedFilename("url"), "");
}

}  // namespace
