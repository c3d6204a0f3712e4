// The claim menu, its requests, and what the table makes of the answers.

#include "tests/support/TableTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TableClaims : public TableTest {
protected:
    /// The claim buttons by x, each as its picture's name without "ui_" and ".png".
    std::map<int, std::string> menu() {
        const std::string prefix = "youxichang/menu/ui_";
        std::map<int, std::string> items;
        for (Button* button : all<Button>()) {
            const std::string& name = button->picture();
            if (name.starts_with(prefix)) {
                // The name is what stands between the prefix and the dot: in
                // "youxichang/menu/ui_peng.png" the prefix has 19 characters and the dot is at 23,
                // which leaves the 4 of "peng". Two buttons at one x would count as one.
                items[button->position().x] = name.substr(prefix.size(), name.find('.') - prefix.size());
            }
        }
        return items;
    }
    // The menu doesn't come up at once, so the step is needed before it is read or tapped.
    void offer(int mask, int fromChair = kLeft, int kind = 0, int tile = 0) {
        receiveTurn(kOwn, mask, fromChair, kind, tile);
        step(0.7);
    }
};

TEST_F(TableClaims, TheMenuIsLaidOutFromTheRight) {
    openAndDeal();
    // Each claim has its own bit: 0x11010 is 0x10000 for hu, 0x1000 for gang and 0x10 for peng.
    // The button guo joins them whenever there is something to decline, so 0x1 or 0x100000 alone
    // opens no menu. Two or three buttons stand 120 apart and end at 1100; four or five stand 100
    // apart and end further right.
    const std::pair<int, std::map<int, std::string>> cases[] = {
        {0x10, {{980, "guo"}, {1100, "peng"}}},
        {0x1, {}},
        {0x11010, {{840, "guo"}, {940, "peng"}, {1040, "gang"}, {1140, "hu"}}},
        {0x100000, {}},
        {0x11000001, {{860, "guo"}, {980, "fenggang_1"}, {1100, "fengqgang_1"}}},
        {0x111110, {{770, "guo"}, {870, "chi"}, {970, "peng"}, {1070, "gang"}, {1170, "hu"}}},
    };
    for (const auto& [mask, items] : cases) {
        offer(mask);
        EXPECT_EQ(menu(), items) << std::hex << mask;
    }
    screenshot("table_claim_menu");
    // Another player's turn takes the menu away, even with a claim bit in its mask.
    receiveTurn(kTop, 0x10);
    step(0.7);
    EXPECT_TRUE(menu().empty());
}

TEST_F(TableClaims, TheWinButtonNamesTheKindOfWin) {
    ruleSet = 121;
    openTable();
    receiveDeal({111, 121, 131, 241, 251, 261, 371, 381, 391, 411, 412, 413, 451}, kLeft, 45);
    step(6.5);
    offer(0x10000, kLeft, 4, 171);
    // Indexing the map yields an empty string where no button stands, so a missing menu fails the
    // comparison instead of crashing.
    EXPECT_EQ(menu()[1100], "qgh_1");
    offer(0x10000, kLeft, 8, 171);
    EXPECT_EQ(menu()[1100], "hu");
    // The same tile and the same win bit, but drawn by the player himself, give yet another
    // picture.
    drawTile(171, 0x10001);
    EXPECT_EQ(menu()[1100], "jinfei_1");
}

TEST_F(TableClaims, EachButtonSendsItsRequestAndClosesTheMenu) {
    openAndDeal();
    const std::tuple<const char*, uint16_t, Payload> cases[] = {
        {"guo", 426, Payload()},
        {"peng", 438, Payload::words({kOwn, 0})},
        {"gang", 447, Payload::words({kOwn, 0})},
        {"fenggang_1", 447, Payload::words({kOwn, 2})},
        {"fengqgang_1", 447, Payload::words({kOwn, 3})},
        {"hu", 459, Payload::words({kOwn, 0})},
    };
    for (const auto& [name, sub, payload] : cases) {
        // This mask offers all six buttons together. It is sent anew for each case because every
        // tap closes the menu.
        offer(0x11011010);
        tap(picture(format("menu/ui_%s.png", name)));
        EXPECT_EQ(roomService.take({101, sub}), payload) << name;
        EXPECT_TRUE(menu().empty()) << name;
    }
}

TEST_F(TableClaims, APungMovesItsTilesAndATouchMeanwhileDiscardsTheTileTouched) {
    openAndDeal();
    offerDiscard(kLeft, 353, 0x10);
    // After the claimer, the discarder and the tile comes 11, the hand's size afterwards: 13 less
    // the two fives that join the claimed one.
    receive({77, 1075}, Payload(44).i32s(0, {kOwn, kLeft, 353, 11, 1, 351, 352, 353}));
    receiveTurn(kOwn, 1);
    EXPECT_FALSE(picture("pai/left/ui_mjzt_5.png") || picture("ui_ysc_floor_2.png"));
    step(0.45);
    screenshot("table_pung");
    EXPECT_EQ(sounds.count("music/majiang/common/man/peng3.mp3"), 1);
    // The claimed tiles are still in flight, and until they land the hand keeps all its 13.
    EXPECT_EQ(shownHand().size(), 13u);

    // The touch comes before the two fives leave the hand. The request must name the tile that was
    // under the finger, 371, which is face 37, copy 1; a position worked out after the hand closes
    // up would give another.
    discard(37);
    EXPECT_EQ(roomService.take({101, 411}), Payload::words({kUserId, 371, 0, 0, 0}));
    step(0.5);
    EXPECT_THAT(shownHand(), ElementsAre(11, 12, 13, 24, 25, 26, 38, 41, 41, 41));
    EXPECT_FALSE(shown("claimedTiles"));
    EXPECT_EQ(seat(kOwn).melds().at(0).type, 2);
}

TEST_F(TableClaims, AChowIsChosenAmongItsRuns) {
    openAndDeal();
    // With 35, 35, 37 and 38 in hand, a 36 completes two runs, 35-36-37 and 36-37-38, so the
    // player has to choose.
    offerDiscard(kLeft, 361, 0x100);
    tap(picture("menu/ui_chi.png"));
    screenshot("table_chow_choice");
    EXPECT_TRUE(menu().empty());
    // Cancelling the choice brings the claim menu back with the offer still open, which is why chi
    // can be tapped again.
    tap(picture("menu/cancel1.png"));
    tap(picture("menu/ui_chi.png"));
    tap(Vec2{650, 260});
    EXPECT_EQ(roomService.take({101, 466}), Payload(36).i32s(0, {kOwn, 361, 352, 361, 371}));
    EXPECT_FALSE(picture("menu/cancel1.png"));

    receive({77, 1123}, Payload(44).i32s(0, {kOwn, kLeft, 361, 11, 1, 352, 361, 371}));
    step(0.9);
    screenshot("table_chow");
    step(0.4);
    EXPECT_THAT(shownHand(), ElementsAre(11, 12, 13, 24, 25, 26, 35, 38, 41, 41, 41));
    EXPECT_EQ(seat(kOwn).melds().at(0).type, 1);
    EXPECT_EQ(sounds.count("music/majiang/common/man/chi1.mp3"), 1);
}

TEST_F(TableClaims, AKongTakesTheDiscardAndEverySexButZeroSpeaksAsAMan) {
    openAndDeal();
    // Only sex 0 has the woman's voice; 2 has to fall to the man's like any other value.
    seat(kRight).SetReadedUserItemInfo({.userId = userAt(kRight), .sex = 2});
    offerDiscard(kTop, 224, 0);
    receive({77, 1089}, Payload(52).i32s(0, {kRight, kTop, 224, 10, 1, 0, 221, 222, 223, 224}));
    step(1.1);
    screenshot("table_kong");
    // The kong is still on its way at 1.1 s and has landed by 1.3 s. Only then is the claimed tile
    // gone from the top player's discards and the hand down to 10, three fewer than before.
    EXPECT_TRUE(shown("claimedTiles"));
    step(0.2);
    EXPECT_TRUE(seat(kTop).discards().empty());
    EXPECT_EQ(seat(kRight).GetLeftInhandPukeCount(), 10);
    EXPECT_TRUE(picture("pai/right/ui_mjyb_2.png"));
    EXPECT_EQ(sounds.count("music/majiang/common/man/gang1.mp3"), 1);
}

TEST_F(TableClaims, RulesThatHideKongsDoNotShowTheirTilesInPassing) {
    ruleSet = 121;
    openAndDeal();
    // Claimer and source are the same player and the tile is 0: nothing was taken from a discard,
    // so no face may be seen, not even while the animation runs.
    receive({77, 1089}, Payload(52).i32s(0, {kTop, kTop, 0, 10, 1, 1, 221, 222, 223, 224}));
    step(0.3);
    EXPECT_TRUE(picture("animate/gang/ui_gang_1.png"));
    EXPECT_FALSE(picture("pai/out/ui_t_mjb_2.png"));
}

TEST_F(TableClaims, AWindKongKeepsTheHandCount) {
    openAndDeal();
    // The count of tiles stands at offset 36 and the tiles follow it, here one of each wind.
    receive({77, 1092}, Payload(40).i32s(0, {kTop, 9, 0, 5, 2}).i32s(36, {4, 414, 421, 431, 441}));
    step(0.9);
    EXPECT_FALSE(picture("pai/out/ui_t_mjs_2.png"));
    step(0.2);
    EXPECT_TRUE(picture("pai/out/ui_t_mjs_2.png"));
    EXPECT_EQ(seat(kTop).melds().at(0).type, 6);
    // Unlike the other kongs, this one leaves the count at 13 though four tiles were laid down.
    EXPECT_EQ(seat(kTop).GetLeftInhandPukeCount(), 13);
}

TEST_F(TableClaims, AFlowerGoesFromTheDiscardsToItsGroup) {
    openAndDeal();
    offerDiscard(kTop, 461, 0);
    sounds.names.clear();
    receive({77, 1109}, Payload(68).i32s(0, {kTop, 461, 1}).i32s(24, {2, 462, 461}));
    step(0.1);
    ASSERT_TRUE(shown("tileCard"));
    // At first the tile is shown as a card before the top player; the flower group gets it when
    // the card has gone.
    EXPECT_EQ(shown("tileCard")->position(), Vec2(840, 530));
    step(0.8);
    EXPECT_FALSE(shown("tileCard"));
    EXPECT_TRUE(seat(kTop).discards().empty());
    EXPECT_THAT(seat(kTop).flowers().at(0).tiles, ElementsAre(462, 461));
    EXPECT_EQ(picture("pai/out/ui_t_mjs_6.png")->boundsOnScreen().middle().y, 580);
    EXPECT_TRUE(sounds.names.empty());
}

}  // namespace
