/*
 * Drives the hall's pop-ups the way a player would: tests tap buttons by name or position, feed
 * server packets with tell, and check the texts, pictures, pixels and outgoing packets that
 * result. PopUps is the plain hall fixture, while Feedback opens the feedback panel in its
 * constructor, so its tests start with the panel on screen. Time moves on through explicit calls
 * of step, which is how the tests get past delays and passing messages.
 */
#include "account/login/DDZSelectTecentLoginLayer.h"
#include "account/user/CUserInfoManager.h"
#include "app/BackGroundSoundUtils.h"
#include "app/LaunchSettings.h"
#include "engine/ui/Slider.h"
#include "lobby/popups/MJFankuiLayer.h"
#include "lobby/unused/MJFangKaLayer.h"
#include "lobby/unused/SRMJGouMaiFangKaLayer.h"
#include "tests/lobby/HallFixture.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;
using namespace testing;

namespace {

using PopUps = HallFixture;

TEST_F(PopUps, SettingsKeepTheVolumeAndALogoutCannotBeLeftHalfDone) {
    connectRoomService();
    tellPromoterState(5, 1);
    tap("button_exit");
    tap("set");
    tap("ui_set_floor_bkmusic");
    // The tap lands in the middle of the slider, hence 50. The effects must keep their own volume
    // of 100.
    EXPECT_EQ(BackGroundSoundUtils::GetInstance()->GetBkGroundMusicVolum(), 50);
    EXPECT_EQ(BackGroundSoundUtils::GetInstance()->GetEffectVolum(), 100);
    tap("btn_exit_1");
    tap("set");
    // The panel was closed and opened again, so the slider has to take its position from the kept
    // setting.
    EXPECT_EQ(shown<Slider>("ui_set_floor_bkmusic")->percent(), 50);
    screenshot("hall_settings");

    tap("btn_set_exit");
    tap("btn_exit_1");
    // Back is pressed while the logout is under way. Both connections must already be closed, and
    // the login screen must still appear 1.1 seconds later.
    pressBack();
    EXPECT_FALSE(hall.hasClient());
    EXPECT_FALSE(roomService.hasClient());
    step(1.1);
    EXPECT_TRUE(shown<DDZSelectTecentLoginLayer>());
    EXPECT_FALSE(CUserInfoManager::GetInstance()->IsUserLoginedMainHallSucccessded());
}

TEST_F(PopUps, TheAvatarOpensThePlayersCard) {
    tap(Vec2{88, 650});
    // Until the address packet arrives the card shows the bare label.
    EXPECT_TRUE(showsText("IP:"));
    tap("btn_exit_1");
    tell({54, 1214}, Payload(44).i32(0, kUserId).text(4, "10.0.0.8"));
    tap(Vec2{88, 650});
    EXPECT_THAT(texts(shown<ZFModelLayer>()), ElementsAre(kNickname, "ID:100001", "IP:10.0.0.8", "12"));
    screenshot("hall_player");
    tap("btn_exit_1");

    // The id is unsigned on the wire, and the card shows it as the hall does.
    for (const uint32_t id : {2147483648u, 4294967295u}) {
        // Read as signed numbers, these ids would show as -2147483648 and -1.
        tell({45, 267}, userRecord(id));
        tap(Vec2{88, 650});
        EXPECT_TRUE(showsText(format("ID:%u", id))) << id;
        tap("btn_exit_1");
    }
}

TEST_F(PopUps, BothWaysOfSharingSendTheSamePage) {
    tap("share");
    screenshot("hall_share");
    tap("Button_friend");
    tap("Button_3");
    const auto shared = [](std::string scene) {
        return RecordingJava::Arguments{scene, LaunchSettings::current().webUrl("/ShareMJ.html"), std::string("zevi"),
                                        std::string("最好玩的麻将，邀请朋友一起来开黑啦!")};
    };
    // The two calls differ only in their first argument, "0" for the first button and "1" for the
    // second.
    EXPECT_EQ(java.callsTo("JNISendShareFriendOrQuanRequest"), (std::vector{shared("0"), shared("1")}));
}

TEST_F(PopUps, EachPopUpDimsTheHallAsMuchAsItsOwnAndTheRulesNotAtAll) {
    // A point of the hall's edge that no panel covers.
    const Vec2 edge{1262, 400};
    draw();
    // Sampled before anything is opened, as the undimmed colour that the later pixels are measured
    // against.
    const Color hall = pixel(edge);
    // The brightness left under a black layer of the given alpha: a channel of 200 under alpha 128
    // becomes 200 * 127 / 255 = 99, and alpha 0 leaves it as it was. The comparison allows a
    // difference of 2 for rounding.
    const auto dimmed = [](uint8_t channel, int alpha) { return channel * (255 - alpha) / 255; };
    for (const auto& [opener, alpha] :
         {std::pair<std::string, int>{"set", 128}, {"share", 128}, {"fankui", 128}, {"avatar", 150}, {"wanfa", 0}}) {
        if (opener == "avatar") {
            tap(Vec2{88, 650});
        } else {
            tap(opener);
        }
        draw();
        const Color seen = pixel(edge);
        EXPECT_NEAR(seen.r, dimmed(hall.r, alpha), 2) << opener;
        EXPECT_NEAR(seen.g, dimmed(hall.g, alpha), 2) << opener;
        // Closes the pop-up before the next one opens, or their dimming would add up.
        pressBack();
    }
}

TEST_F(PopUps, MessagesShowTheAnnouncementWithTheHighestId) {
    const auto shownAfter = [&](int id, int kind, const std::string& content) {
        // The words are the id, a zero, the content's length in bytes and the kind. The title has
        // the 32 bytes from 16 to 47, and the content follows at 48.
        tell({54, 150}, Payload(48).i32s(0, {id, 0, std::ssize(content), kind}).text(16, "title").text(48, content));
        tap("mes");
        const auto lines = texts(shown<ZFModelLayer>());
        tap("xioaxi_fanhui");
        return lines;
    };
    // Kind 2 is not taken as an announcement, so the panel stays empty although the id is the
    // highest so far.
    EXPECT_THAT(shownAfter(1, 2, "unknown kind"), ElementsAre("暂无消息"));
    EXPECT_THAT(shownAfter(9, 11, "nine"), IsSupersetOf({"title", "nine"}));
    // Id 7 arrives after id 9 but is lower, so "nine" stays on the panel.
    EXPECT_THAT(shownAfter(7, 1, "seven"), Contains("nine"));

    tap("mes");
    tap("xiaoxi_lianxiwowen");
    EXPECT_THAT(texts(shown<ZFModelLayer>()), ElementsAre("蓝雀互娱 - 蓝雀zevi"));
    screenshot("hall_contact");
}

TEST_F(PopUps, ALongAnnouncementTitleStaysOnThePanel) {
    // 31 letters and a NUL fill the title's 32 bytes, and W is among the widest letters, so this
    // is about as wide as a Latin title gets.
    const std::string title(31, 'W');
    tell({54, 150}, Payload(48).i32s(0, {3, 0, 4, 1}).text(16, title).text(48, "text"));
    tap("mes");
    const Rect panel = shownPicture("lobby/messages_panel.png")->boundsOnScreen();
    const auto labels = all<Label>();
    const auto shownTitle = std::ranges::find(labels, title, &Label::text);
    ASSERT_NE(shownTitle, labels.end());
    const Rect drawn = (*shownTitle)->boundsOnScreen();
    EXPECT_GE(drawn.origin.x, panel.origin.x);
    EXPECT_LE(drawn.right(), panel.right());
    screenshot("hall_messages_long_title");
}

TEST_F(PopUps, TheContactPanelsShowTheAccountsLastReceived) {
    show(MJFangKaLayer::create());
    EXPECT_EQ(hall.take({54, 1255}), Payload::words({2, 3, kChannelId, kUserId, 0, 0}));
    tell({54, 1278}, Payload(160).text(0, "cards").text(50, "agents").text(100, "complaints"));
    // One byte short of the full 160, so it is ignored and the accounts received before stay.
    tell({54, 1278}, Payload(159).text(0, "short"));
    // A newly made panel shows the stored accounts at once, without waiting for another answer.
    show(MJFangKaLayer::create());
    EXPECT_THAT(texts(), ElementsAre("房卡问题咨询: cards【微信号】", "代理招募:  agents【微信号】",
                                     "投诉举报: complaints【微信号】"));
    screenshot("hall_contact_accounts");

    show(SRMJGouMaiFangKaLayer::create());
    screenshot("hall_contact_fixed");
    tap(shown<Button>());
    EXPECT_FALSE(shown<ZFModelLayer>());
}

class Feedback : public HallFixture {
protected:
    static constexpr const char* kFailed = "提交失败,请稍后再试!";

    Feedback() { tap("fankui"); }
    void write(const std::string& text) {
        tap(Vec2{640, 290});
        type(text);
    }
    void submit() { tap(shownPicture("chat/btn_seng_1.png")); }
};

TEST_F(Feedback, SendsAtMost99BytesOfWholeCharactersAndTheirNul) {
    // Sent with nothing written: this only brings up the notice. The check for exactly one packet
    // further down also proves that nothing went out here.
    submit();
    EXPECT_TRUE(showsText("请输入您宝贵的意见!"));
    step(1.7);
    // One byte plus 32 characters of three bytes makes 97. Another character would make 100, over
    // the limit, so the rest is dropped whole and no character is cut in two. With the NUL the
    // length is 98, and the packet is 4 + 98 = 102 bytes.
    std::string fits = "a";
    while (fits.size() < 97) fits += "好";
    write(fits + "多余");
    screenshot("hall_feedback");
    submit();
    EXPECT_THAT(hall.received({54, 204}), ElementsAre(Payload(102).i32(0, 98).text(4, fits)));

    tell({54, 612});
    EXPECT_TRUE(showsText("您的意见已经成功提交!"));
    step(1.1);
    EXPECT_FALSE(shown<MJFankuiLayer>());
}

TEST_F(Feedback, KeepsTheTextForAnotherTryHoweverItFails) {
    // A failure has to show the message, take the loading dialog away and leave the written text
    // in place.
    const auto expectFailure = [&](const char* how) {
        EXPECT_TRUE(showsText(kFailed)) << how;
        EXPECT_FALSE(shown<ZJHCommonLoadingDlg>()) << how;
        step(2);
        EXPECT_TRUE(showsText("x")) << how;
    };
    write("x");
    submit();
    tell({54, 613});
    expectFailure("refused");

    submit();
    // The link is lost after the text was sent but before any answer, which must end the waiting
    // just as a refusal does.
    hall.cut();
    step(0.25);
    expectFailure("cut while waiting");
    submit();
    expectFailure("not connected");

    hall.forgetPackets();
    // By now the hall is connected again, and the kept text goes out without being typed anew: "x"
    // and its NUL make a length of 2 and a packet of 6 bytes.
    submit();
    EXPECT_EQ(hall.take({54, 204}), Payload(6).i32(0, 2).text(4, "x"));
}

}  // namespace
