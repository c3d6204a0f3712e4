/*
 * Plays mahjong hands from prepared walls and checks who is asked, who pays and how the hand ends,
 * then how options turn into tile sets, wild kinds and multipliers. A wall is written as kinds: 13
 * tiles for each chair in order of chair number, then the tiles to be drawn. draw() leaves a
 * prompt and play() answers it; a discard may bring a prompt for another chair before the next
 * draw. The last test lets the computer player finish shuffled hands and counts the tiles.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "localserver/play/ComputerPlayer.h"
#include "localserver/play/Hand.h"

namespace localserver {
namespace {

using namespace action_mask;
using testing::ElementsAre;

constexpr int kOwnDrawOnly = 1, kDiscardsToo = 2;

Rules rulesOf(const MJ_Room_Create_Basic_Paras& options) {
    return Rules::from(options).value();
}

/// Tile ids for a list of kinds; each takes the next copy.
std::vector<int> ids(const std::string& kinds) {
    std::vector<int> found;
    // Copies count from 1, so "15 15" becomes 151 and 152. A whole wall has to go through one
    // call, because a second call would start counting again and repeat ids.
    std::map<int, int> copies;
    std::istringstream words(kinds);
    for (int kind; words >> kind;) found.push_back(tiles::idOf(kind, ++copies[kind]));
    return found;
}

void discard(Hand& hand, int chair, int kind) {
    ASSERT_TRUE(hand.play(chair, {Action::kDiscard, hand.holdings()[chair].tilesOfKind(kind).at(0)}));
}

// Throws the very tile just drawn, so the chair keeps the 13 tiles that the wall gave it. A failed
// assertion leaves this helper but not the test that called it.
void drawAndDiscard(Hand& hand) {
    hand.draw();
    ASSERT_TRUE(hand.play(hand.prompt()->chair, {Action::kDiscard, hand.prompt()->tile}));
}

std::pair<int, int> asked(const Hand& hand) {
    return hand.prompt() ? std::pair(hand.prompt()->chair, hand.prompt()->mask) : std::pair(kNoChair, 0);
}

std::vector<int> scores(const Hand& hand) {
    std::vector<int> byChair;
    for (const Holding& holding : hand.holdings()) byChair.push_back(holding.score);
    return byChair;
}

// No two tiles are alike, so a chair with these can claim no discard and play passes it by.
const std::string kScattered = "11 19 21 29 31 39 41 42 43 44 45 18 28 ";
// Three runs, a pair of 37 and an open 13 14: a 12 completes it as well as a 15, and the
// self-drawn win below uses the 12.
const std::string kWaitsFor15 = "13 14 21 22 23 24 25 26 31 32 33 37 37 ";

TEST(Hand, AWinOnADiscardIsOfferedBeforeAPungAndPaidByTheDiscarder) {
    // Chair 0 draws the 15 after the three hands and discards it. Chair 1 holds two more and chair
    // 2 waits for one, so both have a claim.
    const auto wall = ids(kScattered + "15 15 11 19 29 39 41 42 43 44 45 18 28 " + kWaitsFor15 + "15 46 33 47 46");
    Hand hand(rulesOf({31, 8, 3, 2, kDiscardsToo}), 0, wall);
    drawAndDiscard(hand);
    EXPECT_EQ(asked(hand), std::pair(2, kWin));
    EXPECT_FALSE(hand.play(1, {Action::kPung}));
    EXPECT_FALSE(hand.play(2, {Action::kDiscard, hand.holdings()[2].hand[0]}));

    Hand passed = hand;
    ASSERT_TRUE(passed.play(2, {Action::kPass}));
    // Two 15s in the hand are enough for a pung but not for a kong.
    EXPECT_FALSE(passed.play(1, {Action::kKong}));
    ASSERT_TRUE(passed.play(1, {Action::kPung}));
    EXPECT_EQ(asked(passed), std::pair(1, kDiscard));
    EXPECT_TRUE(passed.holdings()[0].discards.empty());

    ASSERT_TRUE(hand.play(2, {Action::kWin}));
    EXPECT_TRUE(hand.over());
    EXPECT_EQ(hand.win()->hits.size(), 2u);  // The green dragon and a three point at the third chair.
    // The discarder alone pays: 2 for the win and 2 for each of the two hits make 6.
    EXPECT_THAT(scores(hand), ElementsAre(-6, 0, 6));
    EXPECT_EQ(hand.nextDealer(), 1);

    // On the same wall chair 2 is not asked at all, and the prompt goes straight to the pung.
    Hand ownDrawOnly(rulesOf({31, 8, 3, 2, kOwnDrawOnly}), 0, wall);
    drawAndDiscard(ownDrawOnly);
    EXPECT_EQ(asked(ownDrawOnly), std::pair(1, kPung));
}

TEST(Hand, ASelfDrawnWinIsPaidByEverybodyAndMayBeDeclined) {
    // Chair 1 deals and still gets the second block of 13, as blocks go by chair number. The 12 it
    // draws completes 12 13 14.
    Hand hand(rulesOf({31, 8, 3, 0, kOwnDrawOnly, 1}), 1, ids(kScattered + kWaitsFor15 + kScattered + "12 46"));
    hand.draw();
    EXPECT_EQ(asked(hand), std::pair(1, kDiscard | kWin));

    Hand declined = hand;
    // Passing gives up the win but not the turn. A discard is still due, so neither a win nor a
    // second pass is accepted.
    ASSERT_TRUE(declined.play(1, {Action::kPass}));
    EXPECT_FALSE(declined.play(1, {Action::kWin}));
    EXPECT_FALSE(declined.play(1, {Action::kPass}));

    ASSERT_TRUE(hand.play(1, {Action::kWin}));
    EXPECT_THAT(scores(hand), ElementsAre(-2, 4, -2));
    EXPECT_EQ(hand.nextDealer(), 1);
}

TEST(Hand, ConcealedAndClaimedKongsArePaidAndDrawAgainExceptOnTheLastTile) {
    const std::string quads = "12 12 12 12 16 16 16 22 22 22 35 36 38 ";
    // The draws are 46, another 46 to replace the first kong, 16 for chair 1 to discard, 47 to
    // replace the second kong, and 22 as the last tile.
    Hand hand(rulesOf({31, 8, 3, 0}), 0, ids(quads + kScattered + kScattered + "46 46 16 47 22"));
    hand.draw();
    ASSERT_TRUE(hand.play(0, {Action::kKong}));
    EXPECT_EQ(hand.holdings()[0].melds[0].concealed, 1);
    EXPECT_THAT(scores(hand), ElementsAre(4, -2, -2));

    drawAndDiscard(hand);
    drawAndDiscard(hand);
    EXPECT_EQ(asked(hand), std::pair(0, kPung | kKong));
    ASSERT_TRUE(hand.play(0, {Action::kKong}));
    // The concealed kong took 2 from each of the others. For the claimed one the discarder alone
    // pays 2, which turns 4, -2, -2 into 6, -4, -2.
    EXPECT_THAT(scores(hand), ElementsAre(6, -4, -2));

    drawAndDiscard(hand);
    drawAndDiscard(hand);
    // Chair 0 holds three 22s, but no tile is left to replace a kong, so just the pung is offered.
    // Passing it ends the hand without a winner.
    EXPECT_EQ(asked(hand), std::pair(0, kPung));
    ASSERT_TRUE(hand.play(0, {Action::kPass}));
    EXPECT_TRUE(hand.over());
    EXPECT_FALSE(hand.win());
}

TEST(Hand, AKongAddedToAPungCanBeRobbed) {
    const std::string pair = "15 15 11 19 29 39 41 42 43 44 45 18 28 ";
    // Chair 1 claims the first 15 and draws the fourth a round later. The 46 behind it leaves a
    // tile to draw, without which no kong would be possible.
    Hand hand(rulesOf({31, 8, 3, 0}), 0, ids(kScattered + pair + kWaitsFor15 + "15 46 47 15 46"));
    drawAndDiscard(hand);
    ASSERT_TRUE(hand.play(1, {Action::kPung}));
    discard(hand, 1, 41);
    drawAndDiscard(hand);
    drawAndDiscard(hand);
    hand.draw();
    ASSERT_TRUE(hand.play(1, {Action::kKong}));
    ASSERT_EQ(asked(hand), std::pair(2, kWin));

    Hand passed = hand;
    ASSERT_TRUE(passed.play(2, {Action::kPass}));
    EXPECT_THAT(passed.holdings()[1].melds.at(0).tiles, testing::UnorderedElementsAre(151, 152, 153, 154));
    // The added kong earns 1 from each other chair, but not before chair 2 has declined to rob it.
    EXPECT_THAT(scores(passed), ElementsAre(-1, 2, -1));

    ASSERT_TRUE(hand.play(2, {Action::kWin}));
    // The robbed tile is gone, so the meld is a pung again. Ten tiles remain in the hand: 13 less
    // two for the pung and one discarded. Chair 1 pays the 2 of both other chairs, hence -4.
    EXPECT_EQ(hand.holdings()[1].melds[0].tiles.size(), 3u);
    EXPECT_EQ(hand.holdings()[1].hand.size(), 10u);
    EXPECT_THAT(scores(hand), ElementsAre(0, -4, 4));
}

TEST(Hand, TheDealerPaysWhenEverybodyRepeatsHisFirstDiscard) {
    Hand hand(rulesOf({33, 8, 3, 0, 1, 0x40}), 0, ids(kScattered + kScattered + kScattered + "46 46 46 47"));
    for (int turn = 0; turn < 3; ++turn) drawAndDiscard(hand);
    EXPECT_THAT(scores(hand), ElementsAre(-2, 1, 1));
}

TEST(Rules, TheOptionsChooseTheTilesAndTheWildKind) {
    // 34 kinds of four make 136 tiles, and the 27 suited kinds make 108. The tile turned up is an
    // id: 291 is a 29, after which its suit starts again at 21, and 441 is a 44, followed by 41.
    // Wild kind 0 means that there is none.
    const struct {
        MJ_Room_Create_Basic_Paras options;
        size_t tiles;
        int turnedUp, wildKind;
    } cases[] = {
        {{31, 8, 4, 2, 1, 1, 3}, 136, 111, 0},    {{32, 8, 4, 2, 1, 0x1, 0}, 108, 111, 0},
        {{32, 8, 4, 2, 1, 0x1, 1}, 112, 111, 47}, {{32, 8, 4, 2, 1, 0x2, 2}, 120, 111, 45},
        {{33, 8, 4, 2, 1, 0x1, 3}, 120, 291, 21}, {{33, 8, 4, 2, 1, 0, 3}, 136, 441, 41},
    };
    for (const auto& [options, tileCount, turnedUp, wildKind] : cases) {
        EXPECT_EQ(rulesOf(options).tileSet().size(), tileCount);
        EXPECT_EQ(rulesOf(options).wildKind(turnedUp), wildKind) << tileCount;
    }
}

TEST(Rules, TheOptionsSetWhatAHandIsWorth) {
    // Where 45 is wild, the one in sevenPairs stands for a second 17. The ten other tiles of
    // fourWilds form nothing, so that hand wins by its four 45s or not at all.
    const std::string plain = kWaitsFor15 + "15", oneSuit = "11 12 13 14 15 16 17 18 19 11 12 13 15 15",
                      sevenPairs = "11 11 22 22 33 33 44 44 15 15 16 16 17 45",
                      fourWilds = "45 45 45 45 11 14 17 21 24 27 31 34 37 41";
    const struct {
        int ruleSet, word1, word2, word3;
        const std::string& hand;
        bool onDiscard;
        int multiplier;
    } cases[] = {
        {31, 0, 0, 0, oneSuit, false, 3},      {32, 0x10, 0, 0, oneSuit, false, 6},
        {32, 0x20, 0, 0, plain, true, 0},      {32, 0x20, 0, 0, plain, false, 1},
        {32, 0, 0xA, 0, plain, false, 2},      {32, 0, 0xA, 0, sevenPairs, false, 3},
        {32, 0, 0x2, 0, fourWilds, false, 0},  {32, 0, 0x12, 0, fourWilds, false, 1},
        {33, 0, 0, 0, oneSuit, false, 1},      {33, 0, 0, 0x8, oneSuit, false, 4},
        {33, 0, 0x2, 0, sevenPairs, false, 2}, {33, 0, 0x2, 0x1, sevenPairs, false, 4},
    };
    for (const auto& [ruleSet, word1, word2, word3, hand, onDiscard, multiplier] : cases) {
        // Wins on a discard are allowed here, so the 0 for the plain hand on a discard comes from
        // 0x20 and not from the fifth option.
        const Rules rules = rulesOf({ruleSet, 8, 4, 2, kDiscardsToo, word1, word2, word3});
        const auto value = rules.valueOf(ids(hand), {}, rules.wildKind(111), onDiscard);
        EXPECT_EQ(value ? value->multiplier : 0, multiplier) << ruleSet << " " << hand;
    }
}

TEST(ComputerPlayer, WinsMostHandsWithLegalMovesAndNoTileIsLost) {
    std::mt19937 random(1);
    constexpr int kHands = 24;
    int wins = 0;
    for (int round = 0; round < kHands; ++round) {
        const Rules rules = rulesOf({32, 8, 2 + round % 3, 2, 1 + round % 2, 0, round % 4});
        Hand hand(rules, 0, Hand::shuffledWall(rules, random));
        while (!hand.over()) {
            // This is also called while a claim or the discard after a pung is open, so draw()
            // must leave a waiting prompt alone.
            hand.draw();
            ASSERT_TRUE(hand.play(hand.prompt()->chair, computerMove(hand)));
        }
        std::multiset<int> seen;
        for (const Holding& holding : hand.holdings()) {
            for (const auto& group :
                 {holding.hand, holding.discards, MJGameLogicManager::GetInsidePukeAllValueList(holding.melds)}) {
                seen.insert(group.begin(), group.end());
            }
        }
        // The birds are not part of tilesLeft(), so they have to be added to reach 136. The set in
        // the next check finds a tile that turns up twice, which the sum alone could miss.
        EXPECT_EQ(seen.size() + hand.tilesLeft() + rules.birds, 136u);
        EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), seen.size());
        wins += hand.win().has_value();
    }
    // At least 18 of the 24 hands, so that games dragging on to an empty wall do not pass for good
    // play.
    EXPECT_GE(wins, kHands * 3 / 4);
}

}  // namespace
}  // namespace localserver
