// A win or a drawn hand, the result, and the way on from it.

#include "room/entry/MajiangReStartGameWaitLayer.h"
#include "room/results/SMajiangGameEndMsgDlg.h"
#include "room/results/SRMJJieSuanLayer.h"
#include "room/results/ZhuaNiaoLayer.h"
#include "tests/support/TableTest.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"

using namespace engine;
using testing::IsSupersetOf;

namespace {

class TableHandEnd : public TableTest {
protected:
    // Both endings share this layout: one hand per chair, 60 bytes apart from offset 20, so the
    // player in chair 1 has his at 20 + 60 = 80.
    static Payload outcome(size_t size) {
        const Words other{141, 151, 161, 171, 172, 211, 221, 231, 281, 282, 321, 331, 451};
        return Payload(size).i32s(20, other).i32s(80, kReadyHand).i32s(140, other).i32s(200, other);
    }
    /// The player wins with the six of bamboo.
    void receiveWin() {
        // The scores follow the first word in chair order and add up to zero: -1 + 6 - 2 - 3.
        // Offset 132 is 80 + 13 * 4, the fourteenth place of the player's hand, where the winning
        // tile goes.
        receive({77, 1144}, outcome(348).i32s(0, {kLeft, -1, 6, -2, -3}).i32(132, 361).i32s(308, {361, 77, kUserId}));
    }
    void receiveTotals() {
        // A count, then 60 bytes per player with the user id at their start and the total 44 bytes
        // in. Chair 2 has its id at 124 and its total, 42, at 168.
        Payload totals = Payload(4 + 4 * 60).i32(0, 4);
        for (int chair = 0; chair < 4; ++chair)
            totals.i32(4 + 60 * chair, userAt(chair)).i32(48 + 60 * chair, 40 + chair);
        receive({77, 1191}, totals);
    }
    void playToTheResult() {
        openAndDeal();
        receiveTotals();
        receiveWin();
        // The result isn't shown at once: the hands lie open for about a second first.
        step(1.3);
    }
    void tapResultButton(const std::string& name) {
        tap(shownPicture("imges/majinag/result/btn_zj_" + name + "_1.png"));
    }
    Node* result() { return shown<SMajiangGameEndMsgDlg>(); }
    /// The link is lost; the others were ready, and the server dealt the next hand without the player, who returns
    /// to his turn in it.
    void returnToTheNextHandDealtMeanwhile() {
        roomService.cut();
        step(1.6);
        Words hand = kReadyHand;
        hand.push_back(191);
        // The return has to speak of the next hand, or the table would take it for the one that
        // just ended.
        ++handsPlayed;
        receiveReentry(hand);
        receive({4, 120});
    }
};

TEST_F(TableHandEnd, AWinIsCalledThenTheBirdsAreTurnedThenTheResultShows) {
    openAndDeal(45);
    drawTile(361, 0x10001);
    tap(picture("menu/ui_hu.png"));
    // The second word is 1 for a win on a drawn tile and 2 for one on a discard. Then 14 tiles are
    // announced: the winning one at 24 and the other thirteen from 28.
    receive({77, 1097}, Payload(96).i32s(0, {kOwn, 1, 0, 361, 0, 14, 361}).i32s(28, kReadyHand));
    EXPECT_EQ(sounds.count("music/majiang/common/man/zimo1.mp3"), 1);
    receive({77, 1173}, Payload(96).i32s(4, {112, 292}).i32(44, 292));
    // 7 is the length of the text in bytes: two characters of three and a comma. The result shows
    // a blank in place of the comma.
    receive({77, 3137}, Payload(32).i32s(0, {kOwn, 1}).i32(28, 7).text(32, "自摸,"));
    receiveWin();
    step(0.9);
    screenshot("table_win");
    // The winning tile stays at the end of the hand instead of being sorted in between 35 and 37.
    EXPECT_EQ(shownHand().back(), 36);
    EXPECT_TRUE(picture("pai/left/ui_mjzw_4.png"));

    step(0.5);
    // Counted from the win, the birds aren't up at 1.4 s but are by 3.8 s; the result is still
    // missing at 5.4 s and there at 5.6 s.
    EXPECT_FALSE(shown<ZhuaNiaoLayer>());
    step(2.4);
    screenshot("table_birds");
    EXPECT_TRUE(showsText("中 1 马"));
    step(1.6);
    EXPECT_FALSE(result());
    step(0.2);
    ASSERT_TRUE(result());
    EXPECT_FALSE(shown("shengdepaishu"));
    screenshot("table_result");
    EXPECT_THAT(texts(result()), IsSupersetOf({"+6", "-3", "老陈", "自摸 暗杠:1 "}));
}

TEST_F(TableHandEnd, AWinOnADiscardRevealsTheWinnersHand) {
    openAndDeal();
    offerDiscard(kRight, 191, 0);
    receive({77, 1097}, Payload(96).i32s(0, {kRight, 2, 0, 281, 0, 2, 281, 282}));
    EXPECT_EQ(sounds.count("music/majiang/common/woman/hu1.mp3"), 1);
    step(1.2);
    EXPECT_TRUE(picture("pai/right/ui_mjyb_8.png"));
    EXPECT_FALSE(picture("pai/right/ui_mjyw_9.png"));
}

TEST_F(TableHandEnd, TheHiddenResultOfADrawnHandIgnoresTheBackKey) {
    openAndDeal();
    receive({77, 1155}, outcome(292));
    step(0.7);
    screenshot("table_drawn_hand");
    // The result exists but is hidden for now. If it took the key, it would close unseen and say
    // ready for the player.
    press(Key::Back);
    EXPECT_FALSE(result());
    step(0.4);
    EXPECT_TRUE(result());
    EXPECT_EQ(roomService.count({101, 1}), 0u);
}

TEST_F(TableHandEnd, NoButtonOrTurnLightOutlivesTheHand) {
    openAndDeal();
    offerDiscard(kLeft, 353, 0x10);
    // No step follows, so the claim menu is still due when the hand ends. The 0.7 s below are the
    // time in which it would have appeared.
    receiveTurn(kOwn, 0x10);
    receiveWin();
    EXPECT_FALSE(picture("menu/ui_peng.png"));
    EXPECT_FALSE(shown("nan"));
    step(0.7);
    EXPECT_FALSE(picture("btn_ysc_zhunbei_1.png")) << "the result comes first";
}

TEST_F(TableHandEnd, NoReadyHandMarkOutlivesTheHand) {
    openAndDeal();
    offerDiscard(kLeft, 362, 0);
    // Without the 19 the hand is three sets, a pair of 35 and 37-38, so it waits for one tile and
    // the 19 gets the mark.
    drawTile(191);
    ASSERT_TRUE(picture("ui_tingpai_flag.png"));
    receiveWin();
    screenshot("hand_end_revealed");
    EXPECT_FALSE(picture("ui_tingpai_flag.png"));
}

TEST_F(TableHandEnd, MovesThatArriveTogetherWithTheEndDoNotHideTheRevealedHands) {
    openAndDeal();
    // Three moves and the win come without a step between them. Their animations finish after the
    // hands are laid open and must not turn the tiles face down again, while the kong itself has
    // to stay.
    receive({77, 1089}, Payload(52).i32s(0, {kRight, kTop, 0, 10, 1, 0, 391, 392, 393, 394}));
    receiveDiscard(kLeft, 361);
    receive({77, 1025}, Payload(84).i32(4, kRight));
    receiveWin();
    step(1.3);
    for (const char* name : {"pai/ui_you.png", "pai/ui_zuo.png", "ui_ysc_floor_2.png"}) {
        EXPECT_FALSE(picture(name)) << name;
    }
    EXPECT_TRUE(picture("pai/right/ui_mjyt_9.png")) << "the kong";
}

TEST_F(TableHandEnd, ATipIsNotHiddenByTheResult) {
    playToTheResult();
    receive({55, 71});
    // Both lie over the table, and the higher z-order is drawn in front.
    EXPECT_GT(shown<CAutoAdjustTipShowInfoDlg>()->zOrder(), result()->zOrder());
}

TEST_F(TableHandEnd, ContinuingClearsTheTableAndSaysReady) {
    playToTheResult();
    tapResultButton("jixu");
    EXPECT_EQ(roomService.take({101, 1}), Payload());
    EXPECT_TRUE(shownHand().empty());
    for (const char* name : {"center_fangwei", "xi", "shengdepaishu", "yxc_fanhu"}) EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(picture("animate/startgame/zhuangjia_flag.png"));

    // The next deal has to work on the cleared table: new dealer, second hand of eight and a fresh
    // count of tiles.
    receiveDeal(kReadyHand, kTop);
    step(5.5);
    EXPECT_EQ(shownHand().size(), 13u);
    EXPECT_TRUE(shown("game_dongnanxibei_3") && showsText("第 2/8 局") && showsText("剩余底牌:83"));
}

TEST_F(TableHandEnd, AResultClosedLateLeavesTheNextHandAlone) {
    playToTheResult();
    receiveDeal(kReadyHand);
    step(5.5);
    // The next hand is already dealt, so the button may only close the result. Clearing the table
    // or saying ready would disturb the hand in play.
    tapResultButton("jixu");
    EXPECT_EQ(roomService.count({101, 1}), 0u);
    EXPECT_TRUE(shown("center_fangwei") && picture("animate/startgame/zhuangjia_flag.png"));
    EXPECT_FALSE(picture("btn_ysc_zhunbei_1.png"));
}

TEST_F(TableHandEnd, AResultThatShowsOnlyOnceTheNextHandIsInPlayLeavesItsTilesLeftShown) {
    openAndDeal();
    receiveTotals();
    // The birds hold the result back, so that the next hand is in play before it shows.
    receive({77, 1173}, Payload(96).i32s(4, {112, 292}).i32(44, 292));
    receiveWin();
    returnToTheNextHandDealtMeanwhile();
    receive({77, 1045}, Payload(20).i32(0, 70));
    ASSERT_TRUE(showsText("剩余底牌:70"));
    // With the 1.6 s of the lost link this makes 5.6 s since the win, just when a result after
    // birds comes up.
    step(4.0);
    ASSERT_TRUE(result()) << "the birds, then the result of the hand that ended";
    tapResultButton("jixu");
    step(3.0);
    screenshot("table_late_result_closed");
    EXPECT_TRUE(showsText("剩余底牌:70")) << "the count of the hand in play";
}

TEST_F(TableHandEnd, AResultLeftOpenAcrossALostLinkLeavesTheHandDealtMeanwhileAlone) {
    playToTheResult();
    returnToTheNextHandDealtMeanwhile();
    ASSERT_TRUE(result());
    tapResultButton("jixu");
    screenshot("table_result_closed_in_the_next_hand");
    EXPECT_EQ(roomService.count({101, 1}), 0u);
    // Thirteen tiles and the one drawn: closing the old result took nothing from the new hand.
    EXPECT_EQ(shownHand().size(), 14u);
    EXPECT_TRUE(shown("center_fangwei") && shown("shengdepaishu"));
    EXPECT_TRUE(picture("animate/startgame/zhuangjia_flag.png"));
    EXPECT_FALSE(picture("btn_ysc_zhunbei_1.png"));
}

TEST_F(TableHandEnd, TheSettlementOfARunningRoomLeadsToTheNextHand) {
    playToTheResult();
    tapResultButton("chakan");
    EXPECT_TRUE(shown<SRMJJieSuanLayer>());
    // While the room has hands left, closing the settlement counts as continuing and says ready.
    press(Key::Back);
    EXPECT_EQ(roomService.take({101, 1}), Payload());
}

TEST_F(TableHandEnd, TheFinalSettlementStillShowsAPlayerWhoHasLeft) {
    // The deal makes this the eighth hand of eight, so the settlement is the final one.
    handsPlayed = 7;
    playToTheResult();
    // The player goes before the settlement is opened, so his name and total have to come from
    // what was kept, not from the seats.
    receive({4, 104}, Payload::words({kRoomIndex, tableId, kRight, userAt(kRight)}));
    tapResultButton("chakan");
    screenshot("table_settlement");
    EXPECT_THAT(texts(shown<SRMJJieSuanLayer>()), IsSupersetOf({"小美", "+42", "老陈", "+43"}));

    press(Key::Back);
    // After the last hand the same key leaves the room instead of saying ready.
    EXPECT_EQ(roomService.take({55, 878}), Payload());
    EXPECT_TRUE(hasLeft());
}

TEST_F(TableHandEnd, TheFinalSettlementLeadsToTheRestartVote) {
    handsPlayed = 7;
    playToTheResult();
    tapResultButton("chakan");
    tap(shownPicture("yoixichangzhanji/btn_restartgame_1.png"));
    step(0.1);
    // The vote is held outside the table, so the table closes first and the waiting layer has to
    // outlive it.
    EXPECT_TRUE(hasLeft());
    ASSERT_TRUE(shown<MajiangReStartGameWaitLayer>());
    EXPECT_TRUE(showsText("奖2码 自摸胡可吃胡"));
}

}  // namespace
