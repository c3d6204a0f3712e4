/*
 * Plays the hall against the in-process server after a real login, so an outcome can be checked on
 * the screen and in the server's own user record. Java's side is scripted with java.react(), which
 * answers a call as the platform would, and web content is put in place with publish(). Several
 * tests build on what an earlier step left behind, such as kept picture files, stored addresses or
 * a balance, so their steps cannot be reordered.
 */
#include <filesystem>

#include "account/DevuvMJManager.h"
#include "app/JNIDataHelper.h"
#include "app/LaunchSettings.h"
#include "createroom/ChaoShanCreateRoomLayer.h"
#include "engine/platform/Settings.h"
#include "engine/ui/WebView.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "lobby/unused/MJFangKaLayer.h"
#include "localserver/hall/WebService.h"
#include "tests/support/LocalServerTest.h"
#include "tests/support/Payload.h"
#include "widgets/UserIconSprite.h"

using namespace engine;
using namespace testing;

namespace {

class LocalHall : public LocalServerTest {
protected:
    void SetUp() override {
        // A fatal failure inside logIn() leaves just that function. The macro ends SetUp() too, in
        // place of waiting for a hall that cannot come.
        ASSERT_NO_FATAL_FAILURE(logIn());
        awaitHall();
    }
    void awaitHall() {
        ASSERT_TRUE(waitUntil([&] { return shown<MaJiangHallLayer>(); }));
        step(1.5);
    }
    bool comesToShow(const std::string& text) {
        return waitUntil([&] { return showsText(text); });
    }
    void publish(const std::string& path, const std::string& body) {
        server.service<localserver::WebService>().publish(path, "text/html", body);
    }
    static std::string url(const std::string& path) { return LaunchSettings::current().webUrl(path); }

    /// Opens the rules afresh, and lets the web host answer.
    void openRules() {
        // Closes rules that are still open, because the tap below has to open them anew.
        if (shown("button_exit")) tap("button_exit");
        tap("wanfa");
        step(0.2);
    }
    // Tabs count from 1: the second one shows help_2_2.png from the data directory.
    bool showsRulesPicture(int tab) { return shownPicture(dataFile(format("help_2_%d.png", tab))); }
};

TEST_F(LocalHall, GreetsThePlayerWithAPortraitABroadcastAndAnAnnouncement) {
    EXPECT_TRUE(shown<UserIconSprite>());
    step(6.5);
    EXPECT_THAT(texts(), Contains(HasSubstr("严禁赌博")));
    screenshot("hall");
    tap("mes");
    EXPECT_TRUE(showsText("欢迎"));
    screenshot("hall_messages");
}

TEST_F(LocalHall, APurchaseIsCreditedOnceHoweverOftenItIsReported) {
    // Reports success from within the purchase call itself, handing back the call's first
    // argument.
    java.react("JNIStartAddtionCommonPay_Android_Method", [](const RecordingJava::Arguments& arguments) {
        JNIDataHelper::on_AndroidAddtionCommonPayResult(std::get<int>(arguments[0]), 1, 0, 0);
    });
    tap("shop");
    tap("Button_4");
    ASSERT_TRUE(comesToShow("购买成功"));
    EXPECT_TRUE(showsText("188"));
    // Lets 140 seconds pass in frames of one second. The balance must still be 188 afterwards, so
    // the same purchase may not be credited again.
    for (int second = 0; second < 140; ++second) frame(1);
    EXPECT_EQ(serverUser().roomCards, 188);

    // Cuts the hall connection at the moment of the purchase, so the report a second later finds
    // it lost. The 6 cards that lead from 188 to 194 must arrive all the same, within the longer
    // limit of 22.
    java.react("JNIStartAddtionCommonPay_Android_Method",
               [&](const auto&) { server.cutConnections(localserver::Port::Hall); });
    tap("Button_6");
    step(1);
    JNIDataHelper::on_AndroidAddtionCommonPayResult(1, 1, 0, 0);
    EXPECT_TRUE(waitUntil([&] { return showsText("194"); }, 22)) << "paid while the connection was down";
}

TEST_F(LocalHall, TakesAPromoterAndFeedbackAndNamesItsContacts) {
    const auto bind = [&](uint32_t id) {
        // Clears the keypad first, since the second attempt would otherwise add its digits to
        // those of the refused one.
        tap("Button_chongshu");
        for (const char digit : std::to_string(id)) tap(std::string("Button_") + digit);
        tap("Button_tijiao");
    };
    tap("Button_yaoqingma");
    // The player's own number is refused like that of a player who does not exist.
    bind(serverUser().id);
    EXPECT_TRUE(comesToShow("推广员不存在,请输入另一位玩家的ID"));
    // Adds the friend to the server's users, so that the next attempt names somebody who exists.
    const uint32_t promoter = server.users().findOrAdd("friend").id;
    bind(promoter);
    EXPECT_TRUE(comesToShow("推广员设置成功!"));
    EXPECT_EQ(serverUser().promoterId, static_cast<int>(promoter));
    // Gives the keypad time to close by itself before the next button is tapped.
    step(1.2);

    tap("fankui");
    tap(Vec2{640, 290});
    type("很好玩");
    tap(shownPicture("chat/btn_seng_1.png"));
    EXPECT_TRUE(comesToShow("您的意见已经成功提交!"));

    show(MJFangKaLayer::create());
    EXPECT_TRUE(comesToShow("投诉举报: lanque_tousu【微信号】"));
}

TEST_F(LocalHall, ALogoutLeavesNothingOfThePlayerForTheNext) {
    const uint32_t first = serverUser().id;
    // Differs from the 100 cards of a new player, so a balance left over from the first would be
    // noticed.
    serverUser().roomCards = 77;
    // As after leaving a running room's table for the hall: the next player's logon finds him at no table.
    DevuvMJManager::GetInstance()->SetCurrentInMJGameTable(true);
    tap("set");
    tap("btn_set_exit");
    step(2.5);
    // The second login comes with other ids, another name and another portrait, which makes the
    // server see a different user.
    java.react("JNISendLoginRequest", [](const RecordingJava::Arguments&) {
        JNIDataHelper::On_WeixinQQ_Login_Event_Notify(1, 1, "open-2", "union-2", "第二位", 1, url("/head/5.png"), 0);
    });
    tap("Button_2");
    ASSERT_NO_FATAL_FAILURE(awaitHall());

    EXPECT_NE(serverUser().id, first);
    EXPECT_THAT(texts(), IsSupersetOf({std::string("第二位"), format("ID:%u", serverUser().id), std::string("100")}));
    EXPECT_TRUE(shownPicture(dataFile("head_5.png")));
    EXPECT_FALSE(server.sessionOf(first, localserver::Port::Hall));
    EXPECT_FALSE(server.sessionOf(first, localserver::Port::Room));
    // With the table flag still set, this button would lead to the room; the create-room screen
    // shows that the flag has gone.
    tap("chuangjian");
    EXPECT_TRUE(shown<ChaoShanCreateRoomLayer>());
}

TEST_F(LocalHall, RulesPicturesAreFetchedOnceAndAgainWhenTheirFileIsGone) {
    openRules();
    int tab = 0;
    for (const char* button : {"Button_csmj", "Button_tdh", "Button_tdh_0"}) {
        tap(button);
        EXPECT_TRUE(showsRulesPicture(++tab));
        // A single scroll view means that a new tab replaces the picture of the last one and does
        // not pile up on it.
        EXPECT_EQ(all<ScrollView>().size(), 1u);
    }
    screenshot("hall_rules");

    // Spoils the first picture at its source and deletes the kept file of the second. The first
    // can then show only if it is not fetched again, the second only if it is.
    publish("/rules/1.png", "would spoil the kept picture");
    std::filesystem::remove(dataFile("help_2_2.png"));
    openRules();
    openRules();
    EXPECT_TRUE(showsRulesPicture(1));
    tap("Button_tdh");
    EXPECT_TRUE(showsRulesPicture(2));
}

TEST_F(LocalHall, TheRulesSurviveAFailingWebHost) {
    openRules();
    publish("/junk.png", "no picture");
    const auto naming = [](const std::string& path) { return R"({"help1":")" + url(path) + R"("})"; };
    // In turn: JSON that breaks off, an array in place of an object, a number in place of an
    // address, nesting deep enough to exhaust a recursive parser's stack, an address with nothing
    // behind it, and one whose content is no picture.
    for (const std::string& config : {std::string("{\"help1\""), std::string("[1]"), std::string(R"({"help1":7})"),
                                      std::string(100000, '['), naming("/missing.png"), naming("/junk.png")}) {
        publish("/wanfahelpconfig.json", config);
        openRules();
        // The message is cut to 60 characters because one of the texts is 100000 long.
        EXPECT_TRUE(showsRulesPicture(1)) << config.substr(0, 60);
        // The stored address must stay that of the last good picture, or a failed download would
        // pass for a finished one.
        EXPECT_EQ(settings::getString("help_url2_1"), url("/rules/1.png"));
    }
    publish("/wanfahelpconfig.json", naming("/rules/1.png"));
    openRules();
    EXPECT_TRUE(showsRulesPicture(1)) << "the junk has replaced the file, so it must be fetched again";
}

TEST_F(LocalHall, ARulesPictureThatChangedIsFetchedAgainAfterAFailedDownload) {
    openRules();
    tap("Button_tdh");
    // The second tab's picture is later published under the new address, so its size tells the new
    // first picture from the old.
    const Size newer = shownPicture(dataFile("help_2_2.png"))->size();
    // Names a picture that is not published yet. The download fails, and the old picture must stay
    // until a later opening succeeds.
    publish("/wanfahelpconfig.json", R"({"help1":")" + url("/rules/new.png") + R"("})");
    openRules();
    EXPECT_TRUE(showsRulesPicture(1));

    server.service<localserver::WebService>().publishPicture("/rules/new.png", "server/rules_2.png");
    openRules();
    EXPECT_TRUE(waitUntil([&] {
        // Looks the sprite up on every try, as it may be missing or replaced while the download
        // runs.
        const Sprite* picture = shownPicture(dataFile("help_2_1.png"));
        return picture && picture->size() == newer;
    }));
}

TEST_F(LocalHall, AWebAnnouncementShowsThePagesReadableText) {
    int id = 1;
    const auto announce = [&](const std::string& address) {
        if (shown("xioaxi_fanhui")) tap("xioaxi_fanhui");
        // The number is raised before use, so the first announcement has 2 and none repeats. The
        // length counts bytes, not characters, and the address starts at byte 48.
        const Payload packet = Payload(48).i32s(0, {++id, 0, std::ssize(address), 101}).text(48, address);
        server.sessionOf(serverUser().id, localserver::Port::Hall)->send({54, 150}, packet);
        step(0.3);
        tap("mes");
        step(0.1);
        return texts(shown<WebView>()).at(0);
    };
    EXPECT_EQ(announce("file:///etc/passwd"), "网页无法打开");
    // Leaves its tags open and stops in the middle of one; the text before that must still appear.
    publish("/broken.html", "<table><SVG><select><title>a</title><select><td>b<");
    EXPECT_THAT(announce(url("/broken.html")), HasSubstr("b"));
    publish("/news.html",
            "<title>t</title><h1>新年 \n 活动</h1><script>x()</script><p>送<b>房卡</b> &amp; 好运<br>快来");
    // The title and the script are dropped, white space with a line break in it shrinks to one
    // blank, the entity becomes a plain sign, and the heading's end and the br each start a new
    // line.
    EXPECT_EQ(announce(url("/news.html")), "新年 活动\n送房卡 & 好运\n快来");
    screenshot("hall_web_announcement");
    tap("xiaoxi_lianxiwowen");
    // The contacts tab takes the page away, and the announcements tab brings it back.
    EXPECT_FALSE(shown<WebView>());
    tap("xiaoxi_anniu");
    EXPECT_TRUE(shown<WebView>());
}

}  // namespace
