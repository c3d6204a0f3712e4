/*
 * Checks the dialogs that come after a hand or at the end of a room: the hand's result, the birds
 * overlay, the settlement and the closed room's list. The fixture's helpers give a dialog its data
 * before it goes on stage and make it report to the shared log, which the tests read and empty
 * with take(), so that an assertion sees only what happened since the last one. Layout is checked
 * by the screen positions of texts and pictures.
 */
#include <climits>

#include "account/user/CUserInfoManager.h"
#include "engine/platform/Files.h"
#include "room/results/MJTimeOffLayer.h"
#include "room/results/SMajiangGameEndMsgDlg.h"
#include "room/results/SRMJJieSuanLayer.h"
#include "room/results/ZhuaNiaoLayer.h"
#include "tests/room/DialogTest.h"
#include "tests/support/HeardSounds.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Outlives the stage, since a dialog reports its exit when the scene goes.
struct Reports final : MJ_Game_End_Msg_Dlg_Event_Lisnter, MJ_JieSuan_Layer_Event_Lisnter, MJTiemOffListner {
    // Three interfaces write to one log, which keeps the order of the reports. The same word is
    // used for the same way out, whichever dialog it comes from.
    void OnMJ__Game_End_Msg_Dlg_Exit() override { heard.push_back("gone"); }
    void OnMJ__Game_End_Msg_Dlg_New_Game() override { heard.push_back("next hand"); }
    void OnMJ__Game_End_Msg_Dlg_Back_ToManihall() override { heard.push_back("hall"); }
    void OnMJ__Game_End_Msg_Dlg_CheckZJ(bool finished) override { heard.push_back(finished ? "final" : "totals"); }
    void OnMJ_JieSuan_Layer_Back_ToMainHall() override { heard.push_back("hall"); }
    void OnMj_JieSuan_Layer_Continue() override { heard.push_back("next hand"); }
    void OnMJ_JieSuan_Layer_RestartNewJuGame() override { heard.push_back("restart"); }
    void timeOffAndPopScene() override { heard.push_back("hall"); }

    // Empties the log while handing it over, so the next call returns only later reports.
    std::vector<std::string> take() { return std::exchange(heard, {}); }
    std::vector<std::string> heard;
} reports;

/// The closed room's list, noting the taps on its rows that reach it as the rows' delegate and as their tap listener.
class HeardClosedRoom final : public MJTimeOffLayer {
public:
    using MJTimeOffLayer::MJTimeOffLayer;

    // Counted apart, because one tap on a row has to arrive once by each way.
    int delegateTaps = 0, listenerTaps = 0;

private:
    void cellTouched(TableCell&) override { ++delegateTaps; }
    void MyTableCellTouched(TableView&, TableCell&, Vec2) override { ++listenerTaps; }
};

class Results : public DialogTest {
public:
    /// Each drawn label of a closed room's row ends before the next begins.
    void expectColumnsApart(int rowIndex) {
        const auto row = all<Label>(shown<TableView>()->cellAt(rowIndex));
        // Starts at the second label, as each is compared with the one before it.
        for (size_t column = 1; column < row.size(); ++column) {
            EXPECT_LT(row[column - 1]->boundsOnScreen().right(), row[column]->boundsOnScreen().origin.x)
                << row[column - 1]->text() << " runs into " << row[column]->text();
        }
    }

    // Chair 2 is the own chair and wins with tile 183. A tile number is the kind followed by a
    // digit that tells equal tiles apart, so 182 and 183 make the pair. Two of the six birds hit.
    // The scores add up to zero (-8 - 16 + 24), and chair 3 has none, which the dialog shows as 0.
    HandResult wonHand() const {
        HandResult hand{.ownChair = 2, .markedChair = 1, .birds = {111, 252, 331, 451, 193, 272}};
        hand.birdHits = {{111, 1}, {451, 1}};
        hand.tiles[0].groups = {{{121, 131, 141, 171, 181, 221, 222, 261, 341, 351, 411, 412, 471}}};
        hand.tiles[1].groups = {{{421, 422, 423}, 0}, {{151, 152, 161, 231, 241, 251, 311, 312, 381, 391}}};
        // A kong of four, a meld of three and eight loose tiles make 15, one more than the usual
        // 14 because of the kong.
        hand.tiles[2].groups = {
            {{461, 462, 463, 464}}, {{291, 292, 293}, 2}, {{122, 132, 142, 352, 361, 371, 182, 183}}};
        hand.tiles[3].groups = {{{112, 113, 191, 211, 232, 242, 281, 313, 321, 372, 431, 441, 442}}};
        hand.nicknames = nicknames;
        hand.scores = {{0, -8}, {1, -16}, {2, 24}};
        hand.winningTiles = {{2, 183}};
        hand.summaries[2] = {{.concealed = 1}, "自摸,平胡,中2马,"};
        return hand;
    }

    SMajiangGameEndMsgDlg* openResult(const HandResult& hand) {
        auto* dialog = SMajiangGameEndMsgDlg::create(&reports);
        dialog->setMJNetChairSexMap({{0, 1}, {3, 1}}, {}, {{0, 100}, {1, 101}, {2, 102}, {3, 103}});
        dialog->InitData(hand);
        return open(dialog);
    }

    SRMJJieSuanLayer* openSettlement(bool finished, const std::map<int, int>& scores) {
        std::map<int, SRMJJieSuanLayer::Totals> totals;
        for (const auto& [chair, score] : scores) {
            // The counts follow from the chair and differ within a column, so that a mix-up shows:
            // chair 3 gets 3, 4, 6 and 0.
            totals[chair] = {.userId = 100230 + chair,
                             .selfDrawnWins = chair,
                             .wins = chair + 1,
                             .concealedKongs = chair * 2,
                             .exposedKongs = 3 - chair,
                             .totalScore = score};
        }
        auto* settlement = SRMJJieSuanLayer::create(&reports);
        settlement->initData(finished, 1, totals, nicknames, {{0, 1}, {3, 1}});
        return open(settlement);
    }

    template <class List = MJTimeOffLayer>
    List* openClosedRoom(int kind, const std::map<int, MJTimeOffLayer::Result>& results) {
        auto* list = make<List>(&reports, kind);
        // User 100230 has no nickname here; the list shows an empty label for it.
        list->copyReadedGameUseridNicknameMapToSelf(
            {{100231, "潮州小妹"}, {100232, nicknames.at(2)}, {100233, "阿明"}});
        list->copyZJHEndGameMap(results);
        return open(list);
    }
};

TEST_F(Results, AWonHandListsEverySeatFromTheOwnOn) {
    openResult(wonHand());
    screenshot("room_hand_won");

    // Rows go down by 100 from the own chair and wrap round, so chairs 2, 3, 0 and 1 stand at 570,
    // 470, 370 and 270.
    EXPECT_EQ(placeOf("+24"), Vec2(1150, 570));
    EXPECT_EQ(placeOf("0"), Vec2(1150, 470));
    EXPECT_EQ(placeOf("-8"), Vec2(1150, 370));
    EXPECT_EQ(placeOf("-16"), Vec2(1150, 270));
    // The summary's commas turn into spaces, and the count of concealed kongs is added at the end.
    EXPECT_EQ(placeOf("自摸 平胡 中2马 暗杠:1 "), Vec2(180, 600));
    EXPECT_THAT(placesOfPicture("imges/majinag/result/btn_zj_floor_2.png"), ElementsAre(Vec2(640, 570)));
    EXPECT_THAT(placesOfPicture("imges/majinag/result/ui_yxc_floor_1.png"), ElementsAre(Vec2(130, 305)));
    // The hits are the first and the fourth bird, three places apart: (495 - 255) / 3 = 80 for a
    // place.
    EXPECT_THAT(placesOfPicture("imges/majinag/result/btn_zj_floor_3.png"),
                ElementsAre(Vec2(255, 140), Vec2(495, 140)));
    // Two melds and six tiles come before the pair, whose second tile won and stands apart.
    EXPECT_THAT(placesOfPicture("youxichang/pai/zm_wan_8.png"),
                ElementsAre(Vec2(705, 553), Vec2(750, 553), Vec2(325, 353)));
}

TEST_F(Results, ADrawnHandSkipsAChairThatWasLeft) {
    HandResult hand = wonHand();
    // The right side copies hand.tiles before the assignment replaces hand. Fields not named here,
    // such as the scores and birds, go back to their defaults.
    hand = {.ending = HandResult::Ending::Drawn, .ownChair = 3, .tiles = hand.tiles, .nicknames = nicknames};
    hand.tiles.erase(2);
    openResult(hand);
    screenshot("room_hand_drawn");

    EXPECT_TRUE(shownPicture("imges/sirenmajiang/endmsg/ui_js_title_2.png"));
    // Three rows stand 140 apart instead of 100. Counting on from chair 3, the erased chair 2
    // leaves no gap.
    EXPECT_EQ(placeOf("Lucky陈"), Vec2(100, 525));
    EXPECT_EQ(placeOf("阿明"), Vec2(100, 385));
    EXPECT_EQ(placeOf("潮州小妹"), Vec2(100, 245));
}

TEST_F(Results, ALoneSeatsRowStandsAtTheTop) {
    HandResult hand = wonHand();
    // Leaves only the own chair, whose row must keep the height it has among four.
    std::erase_if(hand.tiles, [](const auto& entry) { return entry.first != 2; });
    openResult(hand);
    screenshot("room_hand_alone");
    EXPECT_THAT(placesOfPicture("imges/majinag/result/btn_zj_floor_2.png"), ElementsAre(Vec2(640, 570)));
    EXPECT_EQ(placeOf("+24"), Vec2(1150, 570));
}

TEST_F(Results, TheHandResultLeadsOnByButtonOrBackKey) {
    HandResult hand = wonHand();
    openResult(hand);
    tapPicture("imges/majinag/result/btn_zj_jixu_1.png");
    // The choice is reported first, the dialog's exit after it.
    EXPECT_THAT(reports.take(), ElementsAre("next hand", "gone"));
    openResult(hand);
    tap(Vec2(455, 50));
    EXPECT_THAT(reports.take(), ElementsAre("totals", "gone"));
    openResult(hand);
    press(Key::Back);
    // The back key does the same as the button for the next hand.
    EXPECT_THAT(reports.take(), ElementsAre("next hand", "gone"));

    hand.roomFinished = true;
    openResult(hand);
    tap(Vec2(825, 50));
    EXPECT_THAT(reports.take(), IsEmpty());
    // In a finished room the back key reports the hall without an exit. The dialog is still up, so
    // the next tap finds its button for the final totals.
    press(Key::Back);
    EXPECT_THAT(reports.take(), ElementsAre("hall"));
    tap(Vec2(640, 50));
    EXPECT_THAT(reports.take(), ElementsAre("final", "gone"));
    EXPECT_EQ(tableTouches, 0);
}

TEST_F(Results, AHiddenHandResultIgnoresTheBackKey) {
    // Holds a reference, so that the dialog could still be asked about the stage after being taken
    // off it.
    const RefPtr dialog = openResult(wonHand());
    dialog->setVisible(false);
    press(Key::Back);
    step(0.1);
    EXPECT_THAT(reports.take(), IsEmpty());
    EXPECT_TRUE(dialog->isOnStage());
}

TEST_F(Results, BirdsTurnUpOneByOneAndTheOverlayGoes) {
    const HeardSounds sounds;
    const std::string marker = "imges/majinag/zhuaNiao/ui_zhuaniao_2.png";
    open(ZhuaNiaoLayer::create())
        ->getZNResult({111, 252, 331, 451, 193, 272, 461, 383}, {{111, 1}, {451, 1}, {193, 1}});

    // Times add up from the opening. At 0.95 s the first bird is still hidden; at 1.45 s the
    // second is up but not the third, and no hit is marked until the check at 1.65 s.
    step(0.95);
    EXPECT_FALSE(shownPicture("youxichang/pai/zm_wan_1.png"));
    step(0.5);
    EXPECT_TRUE(shownPicture("youxichang/pai/zm_bing_5.png"));
    EXPECT_FALSE(shownPicture("youxichang/pai/zm_tiao_3.png"));
    EXPECT_FALSE(shownPicture(marker));
    step(0.2);
    EXPECT_TRUE(shownPicture(marker));

    // At 3.9 s the three hits, 111, 451 and 193, have their markers and have sounded three times,
    // while the missed 252 is dimmed.
    step(2.25);
    screenshot("room_birds");
    EXPECT_TRUE(showsText("中 3 马"));
    EXPECT_EQ(placesOfPicture(marker).size(), 3u);
    EXPECT_EQ(sounds.count("music/majiang/common/audio_ready.mp3"), 3);
    EXPECT_EQ(shownPicture("youxichang/pai/zm_bing_5.png")->color(), (Color{80, 80, 80}));
    // Brackets the end: the overlay is still there at 5.2 s and gone at 5.4 s.
    step(1.3);
    EXPECT_TRUE(shown<ZhuaNiaoLayer>());
    step(0.2);
    EXPECT_FALSE(shown<ZhuaNiaoLayer>());
}

TEST_F(Results, BirdsThatAllMissSaySo) {
    // A bird listed with 0 counts as a miss, just like INT_MAX, which the map does not list at
    // all.
    open(ZhuaNiaoLayer::create())->getZNResult({252, INT_MAX}, {{252, 0}});
    step(2);
    EXPECT_TRUE(showsText("没有抓中马"));
}

TEST_F(Results, TheFinalSettlementShowsEveryPlayersTotals) {
    openSettlement(true, {{0, -12}, {1, 46}, {2, 0}, {3, -34}});
    screenshot("room_settlement_4");

    // Four columns stand 300 apart in chair order, from 190 to 1090. A gain gets a plus sign, zero
    // gets no sign.
    EXPECT_EQ(placeOf("-12"), Vec2(190, 200));
    EXPECT_EQ(placeOf("+46"), Vec2(490, 200));
    EXPECT_EQ(placeOf("0"), Vec2(790, 200));
    EXPECT_EQ(placeOf("ID:100233"), Vec2(1060, 527));
    EXPECT_EQ(placeOf("自摸次数   3"), Vec2(1090, 457));
    EXPECT_EQ(placeOf("胡牌次数   4"), Vec2(1090, 407));
    EXPECT_EQ(placeOf("公杠次数   0"), Vec2(1090, 357));
    EXPECT_EQ(placeOf("暗杠次数   6"), Vec2(1090, 307));
    EXPECT_THAT(placesOfPicture("imges/majinag/jieSuan/ui_zj_p_floor_1.png"), ElementsAre(Vec2(490, 597)));
    std::vector<Rect> frames;
    for (const Sprite* sprite : all<Sprite>()) {
        if (sprite->picture().ends_with("_floor_1.png")) frames.push_back(sprite->boundsOnScreen());
    }
    // The frames are indexed by chair below, so a wrong number has to stop the test here.
    ASSERT_EQ(frames.size(), 4u);
    for (const auto& [chair, nickname] : nicknames) {
        const auto labels = all<Label>();
        const auto name = std::ranges::find(labels, nickname, &Label::text);
        ASSERT_NE(name, labels.end());
        EXPECT_LE((*name)->boundsOnScreen().right(), frames[chair].right()) << nickname << " ran out of its frame";
    }

    // Asking for a restart leaves the settlement up, so the next tap can still reach the button to
    // the hall.
    tap(Vec2(940, 70));
    EXPECT_THAT(reports.take(), ElementsAre("restart"));
    tap(Vec2(640, 70));
    EXPECT_THAT(reports.take(), ElementsAre("hall"));
    EXPECT_FALSE(shown<SRMJJieSuanLayer>());

    // Even without any totals the settlement has to open and answer the back key.
    openSettlement(true, {});
    press(Key::Back);
    EXPECT_THAT(reports.take(), ElementsAre("hall"));
}

TEST_F(Results, TheSettlementsWayToTheHallKeepsItsLookWhilePressed) {
    openSettlement(true, {});
    draw();
    // Read before the finger goes down, to be compared with the same pixel during the press.
    const Color released = pixel({640, 70});
    finger().touchBegan({640, 70});
    draw();
    EXPECT_EQ(pixel({640, 70}), released);
    // Ends the press without completing a tap, which would lead to the hall.
    finger().touchCancelled();
}

TEST_F(Results, ARunningRoomsSettlementIsSharedAndContinued) {
    openSettlement(false, {{1, 6}, {3, -6}});
    screenshot("room_settlement_2");
    // Columns go by the number of players, not by chair: chairs 1 and 3 stand 500 apart, centred
    // on 640.
    EXPECT_EQ(placeOf("+6"), Vec2(390, 200));
    EXPECT_EQ(placeOf("-6"), Vec2(890, 200));

    tap(Vec2(455, 70));
    // Draws a screen for the screenshot, then lets a moment pass before the request to Java is
    // looked for.
    draw();
    step(0.1);
    const auto shares = java.callsTo("JNIShareImageWXRequest");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0], (RecordingJava::Arguments{dataFile("hzscreenshot.png"), 0}));
    EXPECT_THAT(files::read(dataFile("hzscreenshot.png")).value_or(""), testing::StartsWith("\x89PNG"));

    tap(Vec2(825, 70));
    openSettlement(false, {});
    press(Key::Back);
    // One report comes from the button and one from the back key, which mean the same while the
    // room is running.
    EXPECT_THAT(reports.take(), ElementsAre("next hand", "next hand"));
    EXPECT_FALSE(shown<SRMJJieSuanLayer>());
}

TEST_F(Results, AClosedRoomListsItsPlayersInKeyOrder) {
    auto* list = openClosedRoom<HeardClosedRoom>(
        MJTimeOffLayer::kVotedOut,
        {{7, {100230, 1000, 1000}}, {3, {100231, 1000, 850}}, {5, {100232, 1000, 1126}}, {9, {100233, 1000, 1024}}});
    screenshot("room_closed_4");
    EXPECT_TRUE(shownPicture("imges/majinag/timeoff/ui_js_title_4.png"));
    // Rows follow the map's keys 3, 5, 7 and 9, not the order they were written in. The last
    // column is the end less the start: 850 - 1000 = -150.
    EXPECT_THAT(texts(shown<TableView>()->cellAt(0)), ElementsAre("100231", "潮州小妹", "1000", "850", "-150"));
    EXPECT_THAT(texts(shown<TableView>()->cellAt(1)), ElementsAre("100232", nicknames.at(2), "1000", "1126", "126"));
    expectColumnsApart(1);
    EXPECT_THAT(texts(shown<TableView>()->cellAt(2)), ElementsAre("100230", "", "1000", "1000", "0"));

    // A single tap has to reach both handlers, without closing the list or reporting anything.
    tap(shown<TableView>()->cellAt(0));
    EXPECT_THAT(reports.take(), IsEmpty());
    EXPECT_TRUE(shown<MJTimeOffLayer>());
    EXPECT_EQ(list->delegateTaps, 1) << "the list is the rows' delegate";
    EXPECT_EQ(list->listenerTaps, 1) << "the list hears the taps on its rows";
    tapPicture("imges/majinag/joinRoom/ui_jiaru_exit_1.png");
    EXPECT_THAT(reports.take(), ElementsAre("hall"));
    EXPECT_FALSE(shown<MJTimeOffLayer>());
}

TEST_F(Results, AClosedRoomOfTwoShowsTwoRowsWhateverThePoints) {
    openClosedRoom(MJTimeOffLayer::kTimedOut, {{0, {100231, 1000, 988}}, {1, {100233, INT_MAX, INT_MIN}}});
    screenshot("room_closed_2");
    EXPECT_EQ(all<TableCell>().size(), 2u);
    // The difference is -2147483648 - 2147483647, which does not fit in 32 bits. It is also the
    // widest text for the column check below.
    EXPECT_TRUE(showsText("-4294967295"));
    expectColumnsApart(1);
    press(Key::Back);
    EXPECT_THAT(reports.take(), ElementsAre("hall"));
}

}  // namespace
