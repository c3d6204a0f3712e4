// The deal, draws, discards, the countdown and the hints.

#include "room/overlays/MJAddCanHupaiPukeLayer.h"
#include "table/TurnCountdown.h"
#include "tests/support/TableTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr const char* kKnock = "music/majiang/dongdongdong.mp3";

class TableTurns : public TableTest {
protected:
    /// The two digits in the compass, or "".
    std::string countdown() {
        std::string digits;
        if (auto* node = shown<TurnCountdown>()) {
            // The picture is named "message/0" plus the digit, so the character right after that
            // prefix is the digit. This holds only while the countdown has no sprites other than
            // its digits.
            for (Sprite* digit : all<Sprite>(node)) digits += digit->picture().at(std::strlen("message/0"));
        }
        return digits;
    }
    std::vector<Vec2> placesOf(const std::vector<Node*>& nodes) {
        std::vector<Vec2> places;
        for (Node* node : nodes) places.push_back(node->position());
        return places;
    }
    std::vector<Node*> named(const std::string& name) {
        std::vector<Node*> nodes = all();
        std::erase_if(nodes, [&](Node* node) { return node->name() != name; });
        return nodes;
    }
};

TEST_F(TableTurns, TheDealDropsFourBatchesThenShowsTheWildTileAndSortsTheHand) {
    openTable();
    // A tile id is its kind times ten plus the number of the copy: 413 is the third copy of kind
    // 41. The last argument, 45, is the wild kind.
    receiveDeal({413, 111, 352, 261, 121, 451, 241, 381, 131, 411, 251, 351, 371, 412}, kOwn, 45);
    for (const char* button : {"yxc_fanhu", "yxc_jiesanfangjian"}) EXPECT_FALSE(shown(button));
    EXPECT_FALSE(picture("btn_ysc_zhunbei_1.png"));
    step(0.5);
    screenshot("table_start_banner");
    step(1.05);
    screenshot("table_start_dice");
    step(1.13);
    // The first batch lies in the order of the packet, since sorting waits until the whole hand is
    // dealt.
    EXPECT_THAT(shownHand(), ElementsAre(41, 11, 35, 26));
    step(0.5);
    screenshot("table_deal");
    step(0.37);
    // 1220 is the fourteenth place, where a drawn tile will land later as well.
    EXPECT_EQ(handTile(41).x, 1220);
    step(0.5);
    // The faces are gone for a moment between the deal and the sorted hand.
    EXPECT_TRUE(shownHand().empty());
    step(1);
    screenshot("table_wild_reveal");
    EXPECT_TRUE(picture("ui_guipai.png"));
    EXPECT_EQ(countdown(), "");

    step(0.7);
    EXPECT_FALSE(picture("ui_guipai.png"));
    // Sorted by kind, except that the wild 45 goes to the front.
    EXPECT_THAT(shownHand(), ElementsAre(45, 11, 12, 13, 24, 25, 26, 35, 35, 37, 38, 41, 41, 41));
    EXPECT_EQ(sounds.count("music/majiang/common/audio_deal_card.mp3"), 4);
    EXPECT_THAT(countdown(), testing::AnyOf("20", "19"));
    // Of 34 kinds with four copies each, 136 tiles, four hands of 13 and the dealer's extra tile
    // are out: 136 - 53 = 83.
    EXPECT_TRUE(showsText("剩余底牌:83"));
    EXPECT_TRUE(shown("game_dongnanxibei_1") && shown("nan"));
    EXPECT_EQ(picture("animate/startgame/zhuangjia_flag.png")->position(), Vec2(50, 220));
    EXPECT_EQ(sounds.count(kKnock), 0) << "no turn is timed while the tiles are dealt";
}

TEST_F(TableTurns, TheOwnDiscardIsPlayedAtOnceAndItsEchoOnlyUnlocksTheHand) {
    openAndDeal();
    discard(11);
    EXPECT_EQ(roomService.count({101, 411}), 0u) << "not the player's turn";
    tap(Vec2{640, 250});

    drawTile(191);
    EXPECT_EQ(handTile(19).x, 1220);
    discard(38);
    EXPECT_EQ(roomService.take({101, 411}), Payload::words({kUserId, 381, 0, 0, 0}));
    step(0.3);
    // The hand closes up before the server has answered: 38 is gone, and the drawn 19 has moved
    // from the end to its sorted place.
    EXPECT_THAT(shownHand(), ElementsAre(11, 12, 13, 19, 24, 25, 26, 35, 35, 37, 41, 41, 41));
    EXPECT_EQ(picture("ui_ysc_floor_2.png")->position().x, 440);
    drag(handTile(11), {300, 300});
    EXPECT_EQ(roomService.count({101, 411}), 0u) << "the echo is still awaited";

    receiveDiscard(kOwn, 381);
    step(1);
    // The tile is named once, although it was played locally and then came back from the server.
    EXPECT_EQ(sounds.count("music/majiang/common/man/mjt3_8.mp3"), 1);
    // No new turn was announced in between, so it is the echo alone that lets the next tile go
    // out.
    drag(handTile(12), {240, 300});
    EXPECT_EQ(roomService.take({101, 411}), Payload::words({kUserId, 121, 0, 0, 0}));
}

TEST_F(TableTurns, OtherDiscardsAndThoseMadeForThePlayerAreAnimated) {
    openAndDeal();
    receiveDiscard(kLeft, 272);
    step(0.3);
    EXPECT_THAT(placesOf(named("tileCard")), ElementsAre(Vec2(260, 420)));
    EXPECT_EQ(sounds.count("music/majiang/common/woman/mjt2_7.mp3"), 1);
    step(0.8);
    EXPECT_FALSE(shown("tileCard"));
    EXPECT_TRUE(picture("pai/left/ui_mjzb_7.png"));

    drawTile(191);
    // The player touched nothing here. The tile has to leave the hand because of the packet, which
    // takes 14 tiles back to 13.
    receiveDiscard(kOwn, 191);
    step(0.3);
    EXPECT_EQ(shownHand().size(), 13u);
    EXPECT_THAT(seat(kOwn).discards(), ElementsAre(191));
}

TEST_F(TableTurns, AnotherPlayersDrawLandsAtTheEndOfThatHand) {
    openAndDeal();
    // The top player's hand grows towards the left of the screen, so its newest tile is the
    // leftmost back. Screen bounds are used because the sprites may sit under different parents.
    const auto leftmostBack = [&] {
        float x = 1280;
        for (Sprite* sprite : all<Sprite>()) {
            if (sprite->picture() == "youxichang/pai/ui_bei.png") x = std::min(x, sprite->boundsOnScreen().middle().x);
        }
        return x;
    };
    receive({77, 1038}, Payload::words({kTop, 14, 0}));
    step(0.7);
    EXPECT_NEAR(leftmostBack(), 426, 10) << "half way in";
    step(0.2);
    EXPECT_NEAR(leftmostBack(), 446, 0.1);
    receiveDiscard(kTop, 171);
    step(0.3);
    // With one tile fewer the row ends 38 further to the right, 484 instead of 446.
    EXPECT_NEAR(leftmostBack(), 484, 0.1);
}

TEST_F(TableTurns, ADiscardThatIsNoTileIsNotSpokenAsAClaim) {
    openAndDeal();
    // 511 would be kind 51, which has no spoken name. The sound of a card being put down must be
    // the only one.
    receiveDiscard(kLeft, 511);
    step(0.3);
    EXPECT_THAT(sounds.names, ElementsAre("music/majiang/common/audio_card_out.mp3"));
}

TEST_F(TableTurns, TheMenuWaitsForTheDrawnTile) {
    openAndDeal();
    // The offer arrives before the tile it is about. The menu has to hold back until that tile has
    // landed, between 0.7 and 0.9 seconds later.
    receiveTurn(kOwn, 0x10001, kOwn, 8, 361);
    receive({77, 1034}, Payload(20).i32s(0, {kOwn, 361}));
    step(0.7);
    EXPECT_FALSE(picture("menu/ui_hu.png"));
    step(0.2);
    EXPECT_TRUE(picture("menu/ui_hu.png"));
}

TEST_F(TableTurns, SeveralDrawnTilesJoinTheHand) {
    openAndDeal();
    // The fourth number is how many entries follow. The 0 and the -1 among them are skipped, and
    // 29 and 17 go to the end in packet order, unsorted.
    receive({77, 1041}, Payload::words({kOwn, 0, 0, 4, 291, 0, -1, 171}));
    step(0.7);
    EXPECT_THAT(shownHand(), ElementsAre(11, 12, 13, 24, 25, 26, 35, 35, 37, 38, 41, 41, 41, 29, 17));
}

TEST_F(TableTurns, ATouchBeforeACorrectionIsDrawnDiscardsTheTileTouched) {
    openAndDeal();
    drawTile(191);
    // The correction replaces the whole hand with three tiles, but the old picture stays up for a
    // while. A touch is matched by the tile that is seen, not by its place in the row, so 11 is
    // refused and 37 goes out as 371.
    receive({77, 1025}, Payload(84).i32(4, kOwn).i32s(20, {3, 261, 371, 381}));
    discard(11);
    EXPECT_EQ(roomService.count({101, 411}), 0u) << "that tile is no longer held";
    discard(37);
    EXPECT_EQ(roomService.take({101, 411}), Payload::words({kUserId, 371, 0, 0, 0}));
    step(0.6);
    EXPECT_THAT(shownHand(), ElementsAre(26, 38));
}

TEST_F(TableTurns, APairIsChosenAndDiscarded) {
    // Must be set before the table opens, as the pair button belongs to the rules of the room.
    ruleSet = 123;
    openAndDeal();
    EXPECT_FALSE(picture("btn_ysc_dlz_1.png"));
    drawTile(191);
    tap(picture("btn_ysc_dlz_1.png"));
    screenshot("table_pair_choice");
    EXPECT_FALSE(picture("btn_ysc_dlz_1.png"));
    // Cancelling brings the pair button back, so that the choice can be started again.
    tap(picture("menu/cancel1.png"));
    tap(picture("btn_ysc_dlz_1.png"));
    tap(Vec2{900, 260});
    // One touch on a 35 picks both copies, sent in ascending order.
    EXPECT_EQ(roomService.take({101, 473}), Payload(32).i32s(0, {kOwn, 2, 351, 352}));
    EXPECT_FALSE(picture("menu/cancel1.png"));

    // The count of 2 limits what is read, so 999 and 12 are ignored. The pair is named in reverse
    // here, yet the discards list 351 first.
    receive({77, 1016}, Payload(40).i32s(4, {kOwn, 2, 352, 351, 999, 12}));
    step(0.3);
    EXPECT_THAT(placesOf(named("tileCard")), ElementsAre(Vec2(640, 200), Vec2(760, 200)));
    EXPECT_THAT(seat(kOwn).discards(), ElementsAre(351, 352));
    EXPECT_EQ(shownHand().size(), 12u);
}

TEST_F(TableTurns, TheCountdownKnocksThreeTimesInTheOwnTurnOnly) {
    openAndDeal();
    // There are two digits, so 300 seconds are shown as 99.
    receive({77, 801}, Payload::words({0, 300}));
    EXPECT_EQ(countdown(), "99");
    receive({77, 801}, Payload::words({0, 6}));
    EXPECT_EQ(countdown(), "06");
    // Eight seconds outlast the six on the clock, so the countdown passes through its last seconds
    // and stops at 00.
    step(8);
    EXPECT_EQ(countdown(), "00");
    EXPECT_EQ(sounds.count(kKnock), 0);

    receiveTurn(kOwn, 1);
    // The counts add up over two countdowns in the same turn: three knocks each time.
    for (const int knocks : {3, 6}) {
        receive({77, 801}, Payload::words({0, 6}));
        step(8);
        EXPECT_EQ(sounds.count(kKnock), knocks);
    }
    receive({77, 801}, Payload::words({0, 0}));
    step(8);
    EXPECT_EQ(sounds.count(kKnock), 6) << "a turn without a time limit has nothing to warn of";
}

TEST_F(TableTurns, TheLightNeverGivesAwayWhoConsidersAClaim) {
    openAndDeal();
    // The light follows the second chair, with two exceptions. In the player's own turn it stays
    // on the own side, and when the player is the one considering another's discard, no side is
    // lit. The empty name matches none of the four lights.
    const std::tuple<int, int, std::string> cases[] = {
        {kRight, kRight, "dong"}, {kOwn, kLeft, "nan"}, {kRight, kTop, "bei"}, {kRight, kOwn, ""}, {kLeft, kLeft, "xi"},
    };
    for (const auto& [turn, shownChair, light] : cases) {
        receive({77, 1063}, Payload(72).i32s(0, {turn, shownChair}));
        step(0.7);
        for (const char* name : {"nan", "dong", "bei", "xi"}) EXPECT_EQ(shown(name) != nullptr, name == light) << name;
    }
}

TEST_F(TableTurns, AMarkedTileShowsWhatTheHandWouldWaitFor) {
    openAndDeal();
    // Without the 19 the hand waits for 36 and 39. One 36 now lies on the table, which leaves
    // three of them, while all four 39s are still out.
    offerDiscard(kLeft, 362, 0);
    drawTile(191);
    ASSERT_TRUE(picture("ui_tingpai_flag.png"));
    EXPECT_EQ(picture("ui_tingpai_flag.png")->position(), Vec2(1220, 150));

    tap(handTile(19));
    screenshot("table_hints");
    const auto cards = all<MJAddCanHupaiPukeLayer>();
    ASSERT_THAT(placesOf({cards.begin(), cards.end()}), ElementsAre(Vec2(720, 300), Vec2(560, 300)));
    EXPECT_THAT(texts(cards[0]), testing::Contains("剩3张"));
    EXPECT_THAT(texts(cards[1]), testing::Contains("剩4张"));

    // Discarding 11 would break the run 11 12 13 and leave no waiting hand, so the cards
    // disappear.
    tap(handTile(11));
    EXPECT_FALSE(shown<MJAddCanHupaiPukeLayer>());
    receiveTurn(kOwn, 0x1001);
    step(0.7);
    tap(handTile(19));
    EXPECT_FALSE(shown<MJAddCanHupaiPukeLayer>() || picture("ui_tingpai_flag.png")) << "a kong is on offer";
}

TEST_F(TableTurns, AtMostSixWaitingTilesAreShown) {
    openTable();
    // Once 44 is gone, the hand is 1112345678999 of one suit, which waits for all nine ranks. The
    // cards run leftwards from 1040 in steps of 160, so the sixth stands at 240.
    receiveDeal({111, 112, 113, 121, 131, 141, 151, 161, 171, 181, 191, 192, 193, 441}, kOwn);
    step(6);
    tap(handTile(44));
    const auto cards = all<MJAddCanHupaiPukeLayer>();
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_EQ(cards.front()->position().x, 1040);
    EXPECT_EQ(cards.back()->position().x, 240);
}

TEST_F(TableTurns, AutoPlayCanBeCancelled) {
    openAndDeal();
    // Auto-play of another player does not concern this screen.
    receive({77, 3001}, Payload::words({userAt(kTop), 1}));
    EXPECT_FALSE(picture("touguan_menu.png"));
    receive({77, 3001}, Payload::words({kUserId, 1}));
    tap(picture("touguan_menu.png"));
    EXPECT_EQ(roomService.take({101, 598}), Payload());
    EXPECT_FALSE(picture("touguan_menu.png"));

    receive({77, 3001}, Payload::words({kUserId, 1}));
    // This packet ends auto-play too, without a tap on the button.
    receive({77, 1155}, Payload(292));
    EXPECT_FALSE(picture("touguan_menu.png"));
}

TEST_F(TableTurns, AMidHandTableHoldsEveryDiscard) {
    openAndDeal(47);
    // 7 and 34 have no common factor, so the first 34 discards go through every kind once as copy
    // 4. The other 14 are copy 3, starting with i = 34, and no id comes twice.
    for (int i = 0; i < 48; ++i) receiveDiscard(i % 4, tiles::idOf(tiles::kKinds[i * 7 % 34], 4 - i / 34));
    receive({77, 1075}, Payload(44).i32s(0, {kRight, kTop, 0, 10, 1, 181, 182, 183}));
    receive({77, 1089}, Payload(52).i32s(0, {kTop, kTop, 0, 10, 1, 1, 221, 222, 223, 224}));
    receive({77, 1123}, Payload(44).i32s(0, {kLeft, kTop, 0, 10, 1, 311, 321, 331}));
    // The leading 2 is the number of pairs of user and score change.
    receive({77, 81}, Payload::words({2, kUserId, 12, userAt(kTop), -12}));
    step(1.3);
    drawTile(471, 0x10001);
    screenshot("table_mid_hand");
    for (int chair = 0; chair < 4; ++chair) EXPECT_EQ(seat(chair).discards().size(), 12u);
    EXPECT_TRUE(showsText("-12"));
}

}  // namespace
