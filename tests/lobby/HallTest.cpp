/*
 * Tests the hall and its two number keypads against servers that the test plays itself: it sends
 * their packets and reads the client's requests. Each test starts in the hall, where tell() sends
 * a packet and gives the pump time to deliver it. Payloads are laid out by byte position, so their
 * sizes and offsets are part of what is tested. take() uses a request up while count() leaves it,
 * which matters wherever a test counts after taking.
 */
#include "account/DevuvMJManager.h"
#include "app/JNIDataHelper.h"
#include "app/ZJHGLobalData.h"
#include "engine/platform/Files.h"
#include "lobby/keypads/MJShuruTuiguangYuanIdLayer.h"
#include "lobby/keypads/majiangJoinRoomLayer.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "tests/lobby/HallFixture.h"
#include "tests/support/HeardSounds.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

using Hall = HallFixture;

TEST_F(Hall, ShowsThePlayerAndAsksTheServerOnEveryArrival) {
    for (const char* text : {kNickname, "ID:100001", "12"}) EXPECT_TRUE(showsText(text)) << text;
    EXPECT_EQ(placesOfPicture("person/mal.png"), (std::vector<Vec2>{{88, 650}}));
    EXPECT_EQ(hall.take({45, 566}), Payload::words({2, 3, kChannelId, 0, 0}));
    EXPECT_EQ(hall.take({54, 1311}), Payload::words({kUserId, 2, 3, kChannelId, 0, 0, 0}));
    tell({54, 891}, Payload::words({kUserId, 345}));
    EXPECT_TRUE(showsText("345"));

    // Listens from here on, so the sounds of the fixture's own arrival are not counted.
    HeardSounds sounds;
    arrive(false, false);
    EXPECT_TRUE(sounds.names.empty());
    arrive(false, true);
    EXPECT_EQ(sounds.count("music/majiang/bgm1.mp3"), 1);
    // Three arrivals sent three requests and one was taken above, which leaves two.
    EXPECT_EQ(hall.count({54, 1311}), 2u);
}

TEST_F(Hall, AHeadPictureThatArrivesLateReplacesTheDefaultFace) {
    const std::string own = files::find("server/head_1.png"), other = files::find("server/head_2.png");
    player().setHeadImage("http://host/own");
    // This picture belongs to another address than the player's own, so the default face has to
    // stay.
    JNIDataHelper::On_AndroidNotifyDownloadFileResult("http://host/other", other, 1);
    step(0.25);
    EXPECT_TRUE(shownPicture("person/mal.png"));

    JNIDataHelper::On_AndroidNotifyDownloadFileResult("http://host/own", own, 1);
    step(0.25);
    EXPECT_EQ(placesOfPicture(own), (std::vector<Vec2>{{88, 650}}));
    EXPECT_FALSE(shownPicture("person/mal.png"));
    tap(Vec2{88, 650});
    EXPECT_EQ(all<ZFModelLayer>().size(), 1u);
}

TEST_F(Hall, TheTickerShowsTheNewestBroadcastFirstAndEachAsOftenAsItSays) {
    const auto broadcast = [&](int showings, const std::string& text) {
        // Three numbers of four bytes come first, so the text starts at byte 12.
        hall.send({55, 231}, Payload().i32s(0, {showings, 0, std::ssize(text)}).text(12, text));
    };
    broadcast(1, "older");
    broadcast(2, "newer");
    broadcast(0, "never");
    std::vector<std::string> seen;
    // A round lasts 21 seconds and is looked at after 10. The newest message fills the first two
    // rounds and the older one the third; the fourth stays empty, as the message with 0 showings
    // is left out.
    for (int showing = 0; showing < 4; ++showing) {
        step(10);
        for (const char* text : {"older", "newer", "never"}) {
            if (showsText(text)) seen.push_back(text);
        }
        step(11);
    }
    EXPECT_THAT(seen, testing::ElementsAre("newer", "newer", "older"));
}

TEST_F(Hall, TheBackKeyClosesAPopUpBeforeItAsksToQuit) {
    for (const char* button : {"jairu", "share", "mes", "shop", "addgold", "wanfa", "fankui", "set"}) {
        tap(button);
        ASSERT_TRUE(shown<ZFModelLayer>()) << button;
        pressBack();
        ASSERT_FALSE(shown<ZFModelLayer>()) << button;
    }
    pressBack();
    // A second press neither closes the question nor puts another one on top.
    pressBack();
    EXPECT_EQ(all<CConfirmOkCancelLayer>().size(), 1u);
    screenshot("hall_quit");
    tap("Button_cancel");
    EXPECT_FALSE(Director::instance().hasEnded());
    pressBack();
    tap("Button_ok");
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST_F(Hall, APopUpThatOpenedOverAnotherLeavesTheBackKeyToTheOneBelow) {
    tap("shop");
    tellPromoterState(0, 1);
    ASSERT_TRUE(shown<MJShuruTuiguangYuanIdLayer>());
    // Closes the upper pop-up by its button, not by the back key. The next press must then reach
    // the shop below and must not ask to quit.
    tap("button_exit");
    step(0.05);
    ASSERT_FALSE(shown<MJShuruTuiguangYuanIdLayer>());

    pressBack();
    EXPECT_FALSE(shown<ZFModelLayer>());
    EXPECT_TRUE(all<CConfirmOkCancelLayer>().empty());
    pressBack();
    EXPECT_EQ(all<CConfirmOkCancelLayer>().size(), 1u);
}

TEST_F(Hall, ASeatedPlayerIsLedBackToTheTableInPlaceOfANewRoom) {
    for (const char* button : {"chuangjian", "jairu"}) {
        // Set anew for each button, so that both start from the same state.
        DevuvMJManager::GetInstance()->SetCurrentInMJGameTable(true);
        tap(button);
        ASSERT_TRUE(shown<CEMaJiangRoomLayer>()) << button;
        step(0.3);
        // This answer sends the player from the room back to the hall, without a pop-up left over.
        roomService.send({55, 71}, Payload(56));
        step(0.5);
        EXPECT_TRUE(shown<MaJiangHallLayer>());
        EXPECT_FALSE(shown<ZFModelLayer>());
    }
    // Here the argument alone leads on to the room, with no button tapped.
    arrive(true);
    EXPECT_TRUE(shown<CEMaJiangRoomLayer>());
}

TEST_F(Hall, AsksForAPromoterOnceAndOffersTheButtonUntilOneIsBound) {
    EXPECT_FALSE(shown("Button_yaoqingma"));
    tellPromoterState(0, 1);
    EXPECT_TRUE(shown("Button_yaoqingma"));
    EXPECT_TRUE(shown<MJShuruTuiguangYuanIdLayer>());
    arrive();
    // Though the server still asks for input, a bound promoter keeps both the button and the
    // keypad away.
    tellPromoterState(5, 1);
    EXPECT_FALSE(shown("Button_yaoqingma"));
    EXPECT_FALSE(shown<MJShuruTuiguangYuanIdLayer>());
}

using Keypad = HallFixture;

TEST_F(Keypad, TheSixthDigitJoinsAndARefusedNumberCanBeMended) {
    connectRoomService();
    tap("jairu");
    // Deleting from an empty entry must do no harm.
    tap("Button_del");
    typeDigits("99");
    // Wipes the 99, so the entry is 00873 after the next line: five digits, and no request yet.
    // Leading zeros count as digits.
    tap("Button_chongshu");
    typeDigits("00873");
    EXPECT_EQ(placeOf("7"), Vec2(692, 520));
    screenshot("hall_join");
    EXPECT_EQ(roomService.count({55, 61}), 0u);
    const auto joins = [&](const std::string& number) {
        const Bytes request = roomService.take({55, 61}).value_or(Payload()).bytes();
        // Looks for the number together with a closing zero byte, so a longer number that merely
        // starts the same does not match.
        return std::string(request.begin(), request.end()).find(number + '\0') != std::string::npos;
    };
    typeDigits("4");
    EXPECT_TRUE(joins("008734"));

    roomService.send({55, 71}, Payload(56));
    step(1.5);
    // The refused number still fills all six places, so a further digit is ignored and sends
    // nothing. Deleting the 4 and typing 6 makes 008736, which is sent at once.
    typeDigits("5");
    EXPECT_EQ(roomService.count({55, 61}), 0u);
    tap("Button_del");
    typeDigits("6");
    EXPECT_TRUE(joins("008736"));
}

TEST_F(Keypad, TheBackKeyCancelsAJoinButNotASeat) {
    connectRoomService();
    tap("jairu");
    typeDigits("123456");
    pressBack();
    // Leaving while the answer is outstanding must tell the server, once.
    EXPECT_EQ(roomService.count({55, 81}), 1u);
    EXPECT_FALSE(shown<ZFModelLayer>());

    tap("jairu");
    typeDigits("123456");
    // After this packet the player counts as seated, and the back key leaves the keypad open.
    roomService.send({55, 78});
    step(0.25);
    pressBack();
    EXPECT_TRUE(shown<majiangJoinRoomLayer>());
}

TEST_F(Keypad, BindsThePromoterThatTheServerNames) {
    tellPromoterState(0, 0);
    tap("Button_yaoqingma");
    typeDigits("00");
    tap("Button_tijiao");
    EXPECT_TRUE(showsText("请输入正确的推广员ID"));
    step(2.2);
    tap("Button_chongshu");
    // Types ten digits, of which the entry keeps nine: 987654321. More could exceed a signed
    // 32-bit number.
    typeDigits("9876543210");
    EXPECT_EQ(placeOf("9"), Vec2(460, 520));
    screenshot("hall_promoter");
    tap("Button_tijiao");
    // Exactly one request in all, so the 00 above was turned down without asking the server.
    EXPECT_THAT(hall.received({54, 1328}), testing::ElementsAre(Payload::words({kUserId, 987654321, 0, 0})));

    // One byte short of the 104 that the next packet has, so it is ignored and the wait goes on.
    tell({54, 1345}, Payload(103).text(4, "short"));
    EXPECT_TRUE(shown<ZJHCommonLoadingDlg>());
    tell({54, 1345}, Payload(104).text(4, "没有这个人"));
    EXPECT_TRUE(showsText("没有这个人"));
    EXPECT_FALSE(shown<ZJHCommonLoadingDlg>());

    tap("Button_tijiao");
    tell({54, 1337}, Payload(16).i32(4, 456));
    EXPECT_TRUE(showsText("推广员设置成功!"));
    // The client stores the number from the server's answer, 456, and not the one that was typed.
    EXPECT_EQ(ZJHGLobalData::GetInstace()->m_bound_tuiguangyuan_id, 456);
    step(1.1);
    EXPECT_FALSE(shown<ZFModelLayer>());
}

TEST_F(Keypad, ALostConnectionEndsTheWaitForThePromoter) {
    tellPromoterState(0, 1);
    typeDigits("1");
    tap("Button_tijiao");
    // Cut while the request is unanswered: the wait has to end with a message, as no answer can
    // come any more.
    hall.cut();
    step(0.25);
    EXPECT_TRUE(showsText("网络端口，请稍后重试"));
    EXPECT_FALSE(shown<ZJHCommonLoadingDlg>());
}

}  // namespace
