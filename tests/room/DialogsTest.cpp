/*
 * Drives the room's small dialogs and overlays by taps, keys and stepped time, and checks what
 * they show and report. A test builds a dialog, hands it the fixture's strict mock if it has
 * something to report, puts it over the table with open() and then acts on it by picture, widget
 * name or screen point. Expectations are set only shortly before the act that should meet them, so
 * a report that comes too early fails the test.
 */
#include <climits>

#include "app/BackGroundSoundUtils.h"
#include "engine/platform/Files.h"
#include "room/dialogs/FangZhuJiesanRoomLayer.h"
#include "room/dialogs/MajiangGameSettingLayer.h"
#include "room/dialogs/ShenqingJiesan_Room_Self_Layer.h"
#include "room/overlays/DuanxianChongLianLayer.h"
#include "room/overlays/GamePlayerDetailInfoLayer.h"
#include "room/overlays/MJAddCanHupaiPukeLayer.h"
#include "room/overlays/MJDaLiangZhangSelectLayer.h"
#include "room/overlays/MJEatSelectLayer.h"
#include "tests/room/DialogTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Joins five listener interfaces, so one object can be passed to dialogs that expect different
// listener types.
struct Listener : ShenqingJiesan_Room_Event_Lisnter,
                  Jiesan_Room_Self_Layer_Event_Lisnter,
                  FangKaZhuDongJiesan_Event_Lisnter,
                  MJEatSelect_Event_Lisnter,
                  MJ_DaLiangZhang_Select_Event_Lisnter {
    virtual ~Listener() = default;
    MOCK_METHOD(void, On_User_Shenqing_Jiesan_Room_Request, (), (override));
    MOCK_METHOD(void, On_Jingying_Guangbi_YuYin, (int), (override));
    MOCK_METHOD(void, OnSelf_Tongyi_Jiesan_Room, (), (override));
    MOCK_METHOD(void, OnSelf_Refuse_Jiesan_Room, (), (override));
    MOCK_METHOD(void, OnFangZhu_Zhudong_Jiesan_Room_Event, (), (override));
    MOCK_METHOD(void, OnMj_Eat_Select_Event_Cancel, (), (override));
    MOCK_METHOD(void, OnMj_Eat_Select_Eat_Data_List, (int, const std::vector<int>&), (override));
    MOCK_METHOD(void, OnMj_DaLiangZhang_Select_Event_Cancel, (), (override));
    MOCK_METHOD(void, OnMj_DaLiangZhang_Select_Dachu_Data_List, (int), (override));
};

class Dialogs : public DialogTest {
public:
    // Opens a vote seen from chair 0. Chair 1 shows as the one who asked, chair 3's answer of 1 as
    // agreed, and chair 2, missing from the map, as still choosing.
    ShenqingJiesan_Room_Self_Layer* openVote(int secondsLeft) {
        auto* vote = ShenqingJiesan_Room_Self_Layer::create(nicknames, 0, {{1, 1}, {3, 1}}, 101, "潮州小妹", 150,
                                                            secondsLeft, 1);
        vote->SetLisnter(&listener);
        return open(vote);
    }

    // Strict, so a call without an expectation fails the test. Taps that must do nothing are
    // checked this way, with no line of their own.
    testing::StrictMock<Listener> listener;
};

TEST_F(Dialogs, SettingsChangeAndSaveTheVolumes) {
    // Set before the dialog is created, since the slider has to show 80 as soon as it opens.
    BackGroundSoundUtils::GetInstance()->SetEffectVolum(80);
    open(MajiangGameSettingLayer::create(0));
    EXPECT_EQ(shown<Slider>("ui_set_floor_effect")->percent(), 80);

    tap("ui_set_floor_bkmusic");
    screenshot("room_settings");
    press(Key::Back);
    EXPECT_FALSE(shown<MajiangGameSettingLayer>());
    // The length of 8 is needed because the literal holds zero bytes, at which the string would
    // otherwise end. \x50 is the effect volume of 80 set above.
    EXPECT_THAT(files::read(dataFile("audioconfig.dat")).value_or(""),
                testing::StartsWith(std::string("\x32\0\0\0\x50\0\0\0", 8)));
}

TEST_F(Dialogs, SettingsKeepShowingTheChosenLanguage) {
    open(MajiangGameSettingLayer::create(0));
    auto* mandarin = shown<Button>("Button_putonghu");
    auto* dialect = shown<Button>("Button_chansanhua");
    EXPECT_TRUE(dialect->looksPressed());

    tap(dialect);
    // The drag starts on the mandarin button but chooses nothing. The pressed look belongs to the
    // language not in use: with the dialect chosen, mandarin looks pressed.
    drag(mandarin->position(), {10, 10});
    EXPECT_TRUE(BackGroundSoundUtils::GetInstance()->getIsUseChaoshan());
    EXPECT_TRUE(mandarin->looksPressed());
    EXPECT_FALSE(dialect->looksPressed());

    tap(mandarin);
    EXPECT_FALSE(BackGroundSoundUtils::GetInstance()->getIsUseChaoshan());
    tap("btn_exit_1");
    EXPECT_FALSE(shown<MajiangGameSettingLayer>());
}

TEST_F(Dialogs, SettingsReportMutingAndTheDissolveRequest) {
    open(MajiangGameSettingLayer::create(1))->SetLisnter(&listener);
    // Makes the order count: the first tap must report 0, the second 1, and the request comes
    // last.
    const testing::InSequence order;
    EXPECT_CALL(listener, On_Jingying_Guangbi_YuYin(0));
    EXPECT_CALL(listener, On_Jingying_Guangbi_YuYin(1));
    EXPECT_CALL(listener, On_User_Shenqing_Jiesan_Room_Request());
    tap("CheckBox_gbi_yuyin");
    tap("CheckBox_gbi_yuyin");
    tap("btn_set_jeisan");
    EXPECT_FALSE(shown<MajiangGameSettingLayer>());
}

TEST_F(Dialogs, TheVoteShowsTheOthersAnswersAndTakesTheOwn) {
    auto* vote = openVote(120);
    step(0.5);
    screenshot("room_vote");
    EXPECT_TRUE(showsText("玩家[潮州小妹]申请解散房间,请等待其他玩家选择是否同意(超过2分钟没有选择,则默认为同意)"));
    // The others' rows go down by 30 in chair order; the own chair gets none.
    EXPECT_EQ(placeOf("[潮州小妹]发起解散请求"), Vec2(350, 350));
    EXPECT_EQ(placeOf("[" + nicknames.at(2) + "]等待选择"), Vec2(350, 320));
    EXPECT_EQ(placeOf("[Lucky陈]已同意解散"), Vec2(350, 290));

    // Agreeing has no expectation yet, so a tap that got through the spinner would fail the test.
    // After 2.1 seconds the same button reports.
    EXPECT_CALL(listener, OnSelf_Refuse_Jiesan_Room());
    tap("Button_refuse");
    tap("Button_agree");  // Under the spinner.
    step(2.1);
    EXPECT_CALL(listener, OnSelf_Tongyi_Jiesan_Room());
    tap("Button_agree");

    // The new map replaces the old one. Chair 0 has now answered, so its buttons go, while chairs
    // 1 and 3 are no longer listed and fall back to waiting.
    vote->SetNewChairIdTongyiMap({{0, 1}});
    EXPECT_FALSE(shown("Button_agree") || shown("Button_refuse"));
    EXPECT_TRUE(showsText("[潮州小妹]等待选择"));
    EXPECT_FALSE(showsText("[Lucky陈]已同意解散"));
}

TEST_F(Dialogs, TheLongestNicknamesAnswerStaysOnTheVotePanel) {
    // Sixteen characters of three UTF-8 bytes each make 48; a seventeenth would need 51.
    const std::string longest = "一个名字特别特别长的雀友一二三四";  // All that a nickname's 50 bytes hold.
    open(ShenqingJiesan_Room_Self_Layer::create({{0, "阿明"}, {1, longest}}, 0, {{1, 1}}, 101, longest, 150, 100, 1));
    screenshot("room_vote_long_name");
    const auto labels = all<Label>();
    const auto answer = std::ranges::find(labels, "[" + longest + "]发起解散请求", &Label::text);
    // Stops the test here, because the next check dereferences the iterator.
    ASSERT_NE(answer, labels.end());
    EXPECT_LE((*answer)->boundsOnScreen().right(), shownPicture("room/vote_panel.png")->boundsOnScreen().right());
}

TEST_F(Dialogs, TheVoteCountsDownToZeroAndStays) {
    openVote(10);
    EXPECT_EQ(shown<Label>("Text_left_time")->text(), "") << "the count starts with the first tick";
    step(0.5);
    EXPECT_EQ(shown<Label>("Text_left_time")->text(), "10");
    // 4.1 seconds have now passed, four of them whole: 10 - 4 = 6.
    step(3.6);
    EXPECT_EQ(shown<Label>("Text_left_time")->text(), "6");
    // Neither the back key nor the end of the count may close the vote, and the count must stop at
    // 0.
    press(Key::Back);
    step(20);
    ASSERT_TRUE(shown<ShenqingJiesan_Room_Self_Layer>());
    EXPECT_EQ(shown<Label>("Text_left_time")->text(), "0");

    // Counting down from INT_MIN would overflow at the first step; the text expected is 0 here
    // too.
    openVote(INT_MIN);
    step(2);
    EXPECT_EQ(shown<Label>("Text_left_time")->text(), "0");
}

TEST_F(Dialogs, TheOwnerDissolvesOnlyByConfirming) {
    open(FangZhuJiesanRoomLayer::create())->SetLisnter(&listener);
    screenshot("room_owner_dissolve");
    // Any report from cancelling would fail, since the expectation follows only after the second
    // dialog is open.
    tap("Button_cancel");
    open(FangZhuJiesanRoomLayer::create())->SetLisnter(&listener);
    EXPECT_CALL(listener, OnFangZhu_Zhudong_Jiesan_Room_Event());
    tap("Button_ok");
    EXPECT_FALSE(shown<FangZhuJiesanRoomLayer>());
}

TEST_F(Dialogs, TheChowChoiceReportsTheTappedRun) {
    auto* choice = open(MJEatSelectLayer::create());
    choice->SetEatSelect_Event_Lisnter(&listener);
    // A tile's last digit tells equal tiles apart. Runs fill up from the right, so the third one
    // given lies leftmost, under the tap at 450.
    choice->ResetEatSelect(252, {{{252, 261, 271}}, {{241, 252, 261}}, {{231, 241, 252}}});
    screenshot("room_chow_choice");
    EXPECT_CALL(listener, OnMj_Eat_Select_Eat_Data_List(252, ElementsAre(231, 241, 252)));
    tap(Vec2(450, 260));

    // Resetting must drop the earlier runs: no tile of theirs may stay on screen or answer a tap.
    choice->ResetEatSelect(111, {{{111, 122, 133}}});
    EXPECT_FALSE(shownPicture("youxichang/pai/zm_bing_5.png"));
    EXPECT_THAT(placesOfPicture("youxichang/pai/zm_wan_1.png"), ElementsAre(Vec2(798, 262)));
    EXPECT_CALL(listener, OnMj_Eat_Select_Eat_Data_List(111, ElementsAre(111, 122, 133)));
    EXPECT_CALL(listener, OnMj_Eat_Select_Event_Cancel());
    // 450, where the third run lay before, reports nothing; 850 hits the only run and 1000
    // cancels.
    for (const int x : {450, 850, 1000}) tap(Vec2(x, 260));
}

TEST_F(Dialogs, ThePairChoiceReportsTheTappedKind) {
    auto* choice = open(MJDaLiangZhangSelectLayer::create());
    choice->SetLisnter(&listener);
    // Takes kinds without the copy digit, and draws a kind twice to make the pair.
    choice->ResetNormalValueListSelect({15, 23, 31, 45});
    screenshot("room_pair_choice");
    EXPECT_THAT(placesOfPicture("youxichang/pai/zm_bing_3.png"), ElementsAre(Vec2(734, 262), Vec2(786, 262)));
    EXPECT_CALL(listener, OnMj_DaLiangZhang_Select_Dachu_Data_List(23));
    EXPECT_CALL(listener, OnMj_DaLiangZhang_Select_Event_Cancel());
    // 760 lies midway between the two tiles at 734 and 786; 1030 cancels.
    for (const int x : {760, 1030}) tap(Vec2(x, 260));
}

TEST_F(Dialogs, ACanWinCardShowsWhatItsRuleSetCounts) {
    // The last two flags switch on the points and the size of the win. The points passed to the
    // other two cards stay hidden, and a count of 0 is still shown.
    auto* full = open(MJAddCanHupaiPukeLayer::create(15, 3, 4, 1, true, true), {480, 300});
    auto* sized = open(MJAddCanHupaiPukeLayer::create(28, 2, 1, 0, false, true), {640, 300});
    auto* plain = open(MJAddCanHupaiPukeLayer::create(46, 0, 1, 0, false, false), {800, 300});
    screenshot("room_can_win");
    EXPECT_THAT(texts(full), ElementsAre("剩3张", "4番", "大胡"));
    EXPECT_THAT(texts(sized), ElementsAre("剩2张", "小胡"));
    EXPECT_THAT(texts(plain), ElementsAre("剩0张"));
    // The count makes room to its left for the points, 480 to 446. Without them it stays centred,
    // and it drops from 270 to 255 when it stands alone.
    EXPECT_EQ(placeOf("剩3张"), Vec2(446, 270));
    EXPECT_EQ(placeOf("剩2张"), Vec2(640, 270));
    EXPECT_EQ(placeOf("剩0张"), Vec2(800, 255));
}

TEST_F(Dialogs, ThePlayerCardClosesBesideItOrAfterFiveSeconds) {
    const auto openCard = [this] {
        open(GamePlayerDetailInfoLayer::create(100231), {430, 440})
            ->SetInitInfo(0, 0, nicknames.at(2), "192.168.100.23");
    };
    openCard();
    screenshot("room_player_card");
    EXPECT_THAT(texts(), ElementsAre("用户名:", nicknames.at(2), "ID:", "100231", "IP:", "192.168.100.23"));
    // A tap on the card itself must not close it. The steps then stop just before and just after
    // five seconds, at 4.8 and 5.1.
    tap(Vec2(500, 470));
    step(4.8);
    EXPECT_TRUE(shown<GamePlayerDetailInfoLayer>());
    step(0.3);
    EXPECT_FALSE(shown<GamePlayerDetailInfoLayer>());

    openCard();
    tap(Vec2(900, 440));
    EXPECT_FALSE(shown<GamePlayerDetailInfoLayer>());
    // Covers both cards: neither the tap on the first nor the one beside the second may reach the
    // table.
    EXPECT_EQ(tableTouches, 0);
}

TEST_F(Dialogs, EveryLineOfThePlayerCardStaysWholeOnTheCard) {
    open(GamePlayerDetailInfoLayer::create(100231), {430, 440})
        ->SetInitInfo(0, 0, "一个名字特别特别长的雀友一二三四", "255.255.255.255");
    screenshot("room_player_card_long_name");
    const Rect card = shownPicture("imges/sirenmajiang/game/spr_person_floor_1.png")->boundsOnScreen();
    const auto labels = all<Label>();
    // The loop takes the labels as pairs of caption and value, so it relies on three full lines.
    ASSERT_EQ(labels.size(), 6u);
    for (size_t line = 0; line < labels.size(); line += 2) {
        const Label& caption = *labels[line];
        const Label& value = *labels[line + 1];
        SCOPED_TRACE(caption.text());
        // The text must reach as far as its full width would; the 1 here and in the next check
        // allows for rounding.
        EXPECT_GE(caption.endOfText().x, caption.widthOf(caption.text()) - 1) << "the caption was cut";
        EXPECT_LE(caption.boundsOnScreen().right(), value.boundsOnScreen().origin.x + 1);
        EXPECT_LE(value.boundsOnScreen().right(), card.right()) << "the value ran off the card";
    }
}

TEST_F(Dialogs, TheReconnectOverlayBlocksTheTable) {
    open(DuanxianChongLianLayer::create());
    tap(Vec2(640, 60));
    // The back key must not dismiss the overlay, whose text is looked for afterwards.
    press(Key::Back);
    step(0.5);
    screenshot("room_reconnect");
    EXPECT_TRUE(showsText("网络已断开,重新连接中."));
    EXPECT_EQ(tableTouches, 0);
}

}  // namespace
