// The table before and between hands: seats, buttons, pop-ups, and the ways in which a room ends.

#include "account/DevuvMJManager.h"
#include "engine/platform/Clock.h"
#include "room/dialogs/SRMJHelpLayer.h"
#include "room/dialogs/ShenqingJiesan_Room_Self_Layer.h"
#include "room/results/MJTimeOffLayer.h"
#include "table/TableClock.h"
#include "tests/support/TableTest.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;
using testing::IsSupersetOf;

namespace {

class WaitingRoom : public TableTest {
protected:
    // A player's state as the server reports it. The value 3 means ready, and for the own chair it
    // removes the ready button.
    Payload status(int chair, int value) {
        return Payload(16).i32s(0, {userAt(chair), kRoomIndex}).u16(8, tableId).u16(10, chair).u8(12, value);
    }
    // The vote is started by the right player. The sixth number is the top player's answer: 0 is
    // still waiting, 1 has agreed.
    static Payload vote(int secondsLeft, int topAnswer = 0) {
        return Payload::words({userAt(kRight), secondsLeft, 0, 0, 1, topAnswer, 120, 0});
    }
    // One result row from offset 100 on: the count, the user, and the score before and after. 1000
    // and 850 are listed as -150.
    static Payload closedRoom() { return Payload(104).i32s(100, {1, userAt(kTop), 1000, 850}); }
    bool showsVote() { return shown<ShenqingJiesan_Room_Self_Layer>(); }
    size_t emptySeats() { return all<CMJNetEmptyChairLayer>().size(); }
};

TEST_F(WaitingRoom, ShowsTheRoomAndFollowsWhoComesAndGoes) {
    // Has to be set before the table opens. It leaves the top seat empty.
    seated = 3;
    openTable();
    receive({4, 106}, status(kRight, 3));
    screenshot("table_waiting");
    EXPECT_THAT(texts(),
                IsSupersetOf({"房间号:246810", "第 0/8 局", "潮汕鬼牌", "奖2码 自摸胡可吃胡", "阿珍", "小美"}));
    EXPECT_EQ(sounds.count("music/majiang/bgm2.mp3"), 1);
    EXPECT_EQ(emptySeats(), 1u);

    // The right player leaves, then a user with id 9 sits down at the top, so the empty seats go
    // from one to two and back to one.
    receive({4, 104}, Payload::words({kRoomIndex, tableId, kRight, userAt(kRight)}));
    EXPECT_EQ(emptySeats(), 2u);
    receive({4, 102}, Payload(208).i32(0, kRoomIndex).u16(4, tableId).u16(6, kTop).i32(12, 9).text(88, "新来的"));
    EXPECT_EQ(emptySeats(), 1u);
    EXPECT_TRUE(showsText("新来的"));

    // A touch on a taken seat opens that player's details. The packet carried no address, hence
    // 0.0.0.0.
    tap(Vec2{640, 630});
    EXPECT_THAT(texts(), IsSupersetOf({"用户名:", "9", "0.0.0.0"}));
}

TEST_F(WaitingRoom, TheClockTellsTheTimeAndBlinks) {
    openTable();
    // The clock is made of several labels, so their texts are joined before comparing.
    const auto face = [&] {
        std::string text;
        for (const std::string& part : texts(shown<TableClock>())) text += part;
        return text;
    };
    const std::string digits = format("%02d%02d", Clock::local().tm_hour, Clock::local().tm_min);
    EXPECT_EQ(face(), digits + ":");
    // The colon is shown for half a second and hidden for the next, while the digits stay.
    step(0.5);
    EXPECT_EQ(face(), digits);
}

TEST_F(WaitingRoom, TheReadyButtonStaysUntilTheServerConfirms) {
    openTable();
    tap(picture("btn_ysc_zhunbei_1.png"));
    EXPECT_EQ(roomService.take({101, 1}), Payload());
    // Another player being ready leaves the button alone. It goes when the server confirms the own
    // chair, not on the tap.
    receive({4, 106}, status(kRight, 3));
    EXPECT_TRUE(picture("btn_ysc_zhunbei_1.png"));
    receive({4, 106}, status(kOwn, 3));
    EXPECT_FALSE(picture("btn_ysc_zhunbei_1.png"));
}

TEST_F(WaitingRoom, TheButtonAndAnEmptySeatBothInvite) {
    seated = 3;
    openTable();
    tap(picture("btn_ysc_yaoqing_1.png"));
    // The same place on the screen opens a player's details when the seat is taken. Here it is
    // empty, so the touch invites, with exactly the same arguments as the button.
    tap(Vec2{640, 630});
    const auto calls = java.callsTo("JNISendInviteFriendRequest");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], calls[1]);
    EXPECT_EQ(std::get<std::string>(calls[0][0]), kRoomNumber);
    EXPECT_EQ(std::get<std::string>(calls[0][1]), "4人潮汕鬼牌 奖2码 可吃胡  轮庄 无鬼 ");
    EXPECT_EQ(std::get<std::string>(calls[0][2]), "潮汕鬼牌");
    EXPECT_THAT(std::get<std::string>(calls[0][3]), testing::EndsWith("/InviteMJ.html"));
}

TEST_F(WaitingRoom, TheCreatorLeavesWithoutGivingUpTheRoom) {
    openTable();
    press(Key::Back);
    tap("yxc_fanhu");
    EXPECT_TRUE(showsText("您是否要返回大厅,房间依旧保留"));
    tap("Button_cancel");
    step(1);
    EXPECT_FALSE(hasLeft());

    tap("yxc_fanhu");
    tap("Button_ok");
    step(0.2);
    EXPECT_TRUE(hasLeft());
    // The creator keeps the seat: no 101/11 is sent, and the link to the room stays open after the
    // scene has changed.
    EXPECT_EQ(roomService.count({101, 11}), 0u);
    EXPECT_TRUE(roomService.hasClient());
}

TEST_F(WaitingRoom, AGuestCannotDissolveAndGivesUpTheSeat) {
    // Has to be set before the table opens, because the buttons and the question asked on leaving
    // depend on who created the room.
    creator = userAt(kLeft);
    openTable();
    EXPECT_FALSE(shown("yxc_jiesanfangjian"));
    tap("yxc_fanhu");
    EXPECT_TRUE(showsText("您是否要退出本房间?"));
    tap("Button_ok");
    EXPECT_EQ(roomService.take({101, 11}), Payload());
    step(0.2);
    EXPECT_TRUE(hasLeft());
}

TEST_F(WaitingRoom, TheOwnerDissolvesTheRoom) {
    // Set by hand so that the test can see the dissolved room clear it.
    DevuvMJManager::GetInstance()->SetCurrentInMJGameTable(true);
    openTable();
    tap("yxc_jiesanfangjian");
    tap("Button_ok");
    EXPECT_EQ(roomService.take({101, 115}), Payload());
    // One byte short of the 24 that the answer needs. It is ignored, and the loading dialog goes
    // on waiting.
    receive({55, 527}, Payload(23));
    EXPECT_TRUE(shown<ZJHCommonLoadingDlg>());

    receive({55, 527}, Payload(24));
    EXPECT_FALSE(shown<ZJHCommonLoadingDlg>());
    EXPECT_TRUE(showsText("游戏未开始,不扣房卡!"));
    EXPECT_FALSE(DevuvMJManager::GetInstance()->Get_IS_MJ_In_Game_Table());
    // The tip can be read for about a second before the table closes.
    step(1.1);
    EXPECT_TRUE(hasLeft());
}

TEST_F(WaitingRoom, TheRulesComeFromTheModelOnceTheyAreComplete) {
    openTable();
    // 3217 starts a list of rules, each 3288 adds a line, and 3335 completes it. As the list is
    // complete before the dialog opens, the dialog has no need to ask the server.
    receive({77, 3217});
    receive({77, 3288}, Payload::words({20, 1}).text(8, "可以抢杠"));
    receive({77, 3335});
    tap("yxc_guize");
    EXPECT_THAT(texts(shown<SRMJHelpLayer>()), testing::Contains(testing::HasSubstr("可以抢杠")));
    EXPECT_EQ(roomService.count({101, 615}), 0u);
}

TEST_F(WaitingRoom, RulesAskedForTwiceShowEachLineOnce) {
    openTable();
    tap("yxc_guize");
    press(Key::Back);
    tap("yxc_guize");
    // No answer came before the dialog was opened again, so it asked a second time. Two full lists
    // will arrive.
    EXPECT_EQ(roomService.count({101, 615}), 2u);
    for (int answer = 0; answer < 2; ++answer) {
        // The second 3217 has to empty the list, or the lines of both answers would stand below
        // each other.
        receive({77, 3217});
        receive({77, 3288}, Payload::words({20, 1}).text(8, "可以抢杠"));
        receive({77, 3288}, Payload::words({18, 2}).text(8, "七对2倍"));
        receive({77, 3335});
    }
    screenshot("table_rules_asked_twice");
    EXPECT_EQ(std::ranges::count(texts(shown<SRMJHelpLayer>()), "可以抢杠"), 1);
    EXPECT_EQ(std::ranges::count(texts(shown<SRMJHelpLayer>()), "七对2倍"), 1);
}

TEST_F(WaitingRoom, AVoteIsAskedForAnsweredAndRefused) {
    openTable();
    tap("yxc_shezhi");
    tap("btn_set_jeisan");
    EXPECT_EQ(roomService.take({101, 522}), Payload());

    receive({77, 1204}, vote(100));
    EXPECT_THAT(texts(), IsSupersetOf({"[小美]发起解散请求", "[老陈]等待选择"}));
    tap("Button_agree");
    // The refusal is still possible a while after agreeing, and each button sends its own empty
    // packet.
    step(2.1);
    tap("Button_refuse");
    EXPECT_EQ(roomService.take({101, 533}), Payload());
    EXPECT_EQ(roomService.take({101, 538}), Payload());

    // A further packet about the running vote updates the dialog that is open and does not put a
    // second one on top.
    receive({77, 1204}, vote(90, 1));
    EXPECT_EQ(all<ShenqingJiesan_Room_Self_Layer>().size(), 1u);
    EXPECT_TRUE(showsText("[老陈]已同意解散"));

    // One refusal ends the vote for the whole table, and the tip names who refused.
    receive({77, 1223}, Payload(12).i32(0, userAt(kLeft)));
    EXPECT_FALSE(showsVote());
    EXPECT_TRUE(showsText("用户:阿珍拒绝解散房间"));
}

TEST_F(WaitingRoom, EveryEndOfAVoteClosesItsDialog) {
    openTable();
    const Packet endings[] = {
        {{77, 1211}, Payload()},
        {{4, 101}, Payload(72).i32s(0, {kRoomIndex, tableId, kOwn}).i32(36, 4)},
        {{55, 498}, closedRoom()},
        {{55, 507}, closedRoom()},
    };
    // The table is not reopened between the endings. A new vote therefore has to be able to open
    // its dialog after the previous ending, including that of a closed room.
    for (const Packet& ending : endings) {
        receive({77, 1204}, vote(100));
        ASSERT_TRUE(showsVote());
        receive(ending.command, ending.payload);
        EXPECT_FALSE(showsVote()) << ending.command.sub;
    }
}

TEST_F(WaitingRoom, AVoteFromBeforeTheSceneReopensWhileItRuns) {
    takeSeat();
    // The vote arrives while there is no table scene to show it. Its ten seconds run from here and
    // not from the opening of the scene: the first opening still finds it running, the second
    // finds it over.
    receiveEarly({77, 1204}, vote(10));
    step(4);
    openTable();
    EXPECT_TRUE(showsVote());
    step(5);
    openTable();
    EXPECT_FALSE(showsVote());
}

TEST_F(WaitingRoom, AClosedRoomListsTheResultsAndKeepsItsSeats) {
    openTable();
    receive({55, 498}, closedRoom());
    EXPECT_TRUE(showsText("超时解散!"));
    EXPECT_THAT(texts(shown<MJTimeOffLayer>()), IsSupersetOf({"老陈", "-150"}));
    // Players who leave after the room has closed stay in their seats on the screen, behind the
    // results.
    receive({4, 104}, Payload::words({kRoomIndex, tableId, kTop, userAt(kTop)}));
    EXPECT_EQ(emptySeats(), 0u);
    press(Key::Back);
    EXPECT_TRUE(hasLeft());
}

TEST_F(WaitingRoom, ARoomThatTimesOutDuringAVoteCanStillBeLeft) {
    openTable();
    receive({77, 1204}, vote(100));
    receive({55, 498}, closedRoom());
    // The exit button belongs to the results, so the vote's dialog must no longer be in its way.
    tap(shownPicture("imges/majinag/joinRoom/ui_jiaru_exit_1.png"));
    EXPECT_TRUE(hasLeft());
}

TEST_F(WaitingRoom, TheWaitForASlowPlayerShowsItsLastMinute) {
    openTable();
    // At 62 seconds nothing is shown yet. Three seconds later 59 are left, and the text appears.
    receive({55, 511}, Payload::words({0, 62, 0}));
    EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::HasSubstr("超时剩余"))));
    step(3);
    EXPECT_TRUE(showsText("超时剩余: 59秒"));
    // This packet calls the wait off before it has run out.
    receive({77, 1053}, Payload(4));
    step(1);
    EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::HasSubstr("超时剩余"))));
}

TEST_F(WaitingRoom, NoticesBecomeTips) {
    openTable();
    // The number in front is the length in bytes. Six bytes are two characters of three bytes
    // each, so 你好 is shown and the rest is cut off.
    receive({77, 126}, Payload::words({6}).text(4, "你好多余"));
    receive({77, 3014}, Payload::words({kOwn, 0, 2, 0}));
    // The third number is the count, and a 1 in the fourth adds that winning is now barred. The
    // same notice for another chair is not shown.
    receive({77, 3014}, Payload::words({kOwn, 0, 3, 1}));
    receive({77, 3014}, Payload::words({kTop, 0, 4, 0}));
    EXPECT_THAT(texts(), IsSupersetOf({"你好", "你已经被碰杠2次", "你已经被碰杠3次,已经被封胡"}));
    EXPECT_FALSE(showsText("你已经被碰杠4次"));
}

}  // namespace
