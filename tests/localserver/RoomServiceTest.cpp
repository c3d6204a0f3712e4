/*
 * Plays whole rooms over the wire, with Ann and at times Bob as clients and computers on the seats
 * left over, and compares what the clients are told with the server's own state. start() stops the
 * clock and opens the server, startWithTwo() also seats Bob, and playHand() goes from the ready
 * requests to the end of a hand, checking the table before each move. wait() advances the clock to
 * reach the limits for turns, votes and abandoned rooms. Further tests cover entry, refusals, lost
 * connections, restarts and random requests.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "engine/platform/Clock.h"
#include "tests/support/InProcessServer.h"
#include "tests/support/RoomPlayer.h"

namespace localserver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr CMD_Command kReady{101, 1}, kQuery{55, 856}, kRestart{55, 871}, kEnterEnd{4, 120}, kAskToDissolve{101, 522};

class RoomServiceTest : public testing::Test {
protected:
    void start(int people = 1, bool pauses = false) {
        engine::Clock::stopAt(engine::Clock::wall());
        Options options = InProcessServer::testOptions();
        // The number of people a room keeps seats for. With 1 the computers take all the others,
        // which is why Bob finds Ann's room full in the test of refusals.
        options.players = people;
        // Without pauses a hand moves on although the clock stands still. The test of the deal
        // animation turns them on.
        options.noPauses = !pauses;
        server.emplace(options);
        ann.emplace(*server, "Ann");
    }

    /// Ann's room with Bob in it.
    void startWithTwo(const std::vector<int64_t>& options) {
        start(2);
        ann->create(options);
        bob.emplace(*server, "Bob");
        bob->join(ann->room()->number());
    }

    void everybody(CMD_Command command) {
        ann->request(command);
        if (bob) bob->request(command);
    }

    void wait(int seconds) {
        engine::Clock::advance(std::chrono::seconds(seconds));
        ann->packets();
    }

    // Discards must agree in their order, while the player's own hand and the tiles within a meld
    // may be arranged differently. Of the other hands just the size is compared, as their tiles
    // are hidden from the player.
    static void expectTrueTable(RoomPlayer& player) {
        const Hand& hand = *player.room()->hand();
        const RoomPlayer::Table& table = player.table();
        EXPECT_THAT(table.hand, testing::UnorderedElementsAreArray(hand.holdings()[table.chair].hand));
        EXPECT_EQ(table.tilesLeft, hand.tilesLeft());
        for (int chair = 0; chair < hand.rules().seats; ++chair) {
            const Holding& holding = hand.holdings()[chair];
            std::map<int, std::set<int>> melds;
            for (const auto& meld : holding.melds) melds[meld.index] = {meld.tiles.begin(), meld.tiles.end()};
            EXPECT_EQ(table.melds[chair], melds);
            EXPECT_EQ(table.discards[chair], holding.discards);
            EXPECT_EQ(table.handSizes[chair], std::ssize(holding.hand));
        }
    }

    /// False at the end of the hand.
    bool playOneMove() {
        if (!ann->table().inHand) return false;
        const bool bobIsAsked = bob && bob->isAsked();
        // Computers move by themselves, so play stops with exactly one person asked: either Ann or
        // Bob, and Ann if there is no Bob.
        EXPECT_NE(ann->isAsked(), bobIsAsked);
        RoomPlayer& player = bobIsAsked ? *bob : *ann;
        expectTrueTable(player);
        player.move();
        // Stops the loop in playHand() after a failure, since a move that changes nothing could
        // otherwise repeat for ever.
        return !HasFailure();
    }

    void playHand() {
        everybody(kReady);
        // If no hand were dealt, the loop below would end at once and the caller would go on as if
        // one had been played.
        ASSERT_TRUE(ann->count({77, 80}));
        while (playOneMove()) {
        }
    }

    /// Where the last packet of each command stands in Ann's log.
    std::vector<long> lastPositions(std::initializer_list<CMD_Command> commands) {
        std::vector<long> positions;
        const auto& log = ann->packets();
        for (const CMD_Command command : commands) {
            // Gives the index plus one, and 0 for a command that is missing. In a log of five
            // packets with the last match at index 3, the reverse search stops one step in, and
            // the distance to rend() is 4.
            positions.push_back(log.rend() - std::ranges::find(log.rbegin(), log.rend(), command, &Packet::command));
            EXPECT_GT(positions.back(), 0) << command.sub;
        }
        return positions;
    }

    const std::vector<RoomLog>& loggedRooms() { return server->service<RoomService>().log().rooms(); }

    std::optional<InProcessServer> server;
    std::optional<RoomPlayer> ann, bob;
};

class WholeRoomTest : public RoomServiceTest, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(WholeRoomTest, IsPlayedToItsEndWithScoresThatAddUp) {
    const auto [ruleSet, seats] = GetParam();
    // In order: rule set, number of hands, seats, birds, whether a discard may be won, and option
    // words that each rule set reads in its own way.
    const std::vector<int64_t> options{ruleSet,  8, seats, 4, ruleSet == 33 ? 1 : 2, ruleSet == 32 ? 0x4A : 1,
                                       seats - 1};
    // With three seats Ann and Bob play one computer. With two or four Ann is alone among
    // computers, so both ways are covered for each rule set.
    if (seats == 3) {
        startWithTwo(options);
    } else {
        start();
        ann->create(options);
    }

    std::vector<int> totals(seats);
    for (int number = 1; number <= 8; ++number) {
        ASSERT_EQ(ann->count({55, 491}), 0u);
        playHand();
        // A hand with a winner ends with 1144, one without with 1155.
        const CMD_Command end{77, uint16_t(ann->room()->hand()->win() ? 1144 : 1155)};
        const Payload result = ann->received(end).back();
        for (int chair = 0; chair < seats; ++chair) totals[chair] += result.i32At(4 + 4 * chair);
        // Whatever one chair gains the others pay, so the running totals cancel out after each
        // hand and not just at the end.
        EXPECT_EQ(std::reduce(totals.begin(), totals.end()), 0);
        EXPECT_EQ(ann->received({55, 261}).back(), Payload::words({8, number, 0, 0}));
        EXPECT_TRUE(
            std::ranges::is_sorted(lastPositions({{77, 80}, {77, 1173}, {77, 3137}, {77, 1191}, {55, 261}, end})));
    }

    // More than three of the eight hands need a winner, as drawn hands alone would say little
    // about the scores.
    EXPECT_GT(ann->count({77, 1144}), 3u);
    EXPECT_EQ(ann->count({55, 491}), 1u);
    // Eight hands cost 2 of Ann's 100 cards, and the single packet shows that they are taken once.
    EXPECT_THAT(ann->received({55, 116}), ElementsAre(Payload::words({ann->user.id, 98})));
    ASSERT_EQ(loggedRooms().size(), 1u);
    EXPECT_EQ(loggedRooms()[0].hands.size(), 8u);
    for (int chair = 0; chair < seats; ++chair) {
        EXPECT_EQ(ann->received({77, 1191}).back().i32At(4 + 60 * chair + 44), totals[chair]);
        EXPECT_EQ(ann->received({77, 81}).back().i32At(8 + 8 * chair), totals[chair]);
        EXPECT_EQ(loggedRooms()[0].players[chair].score, totals[chair]);
    }
}

INSTANTIATE_TEST_SUITE_P(RuleSetsAndSeats, WholeRoomTest,
                         testing::Combine(testing::Values(31, 32, 33), testing::Values(2, 3, 4)));

TEST_F(RoomServiceTest, AnEntrySendsTheTableInTheOrderThatTheClientNeeds) {
    startWithTwo({32, 16, 4, 2, 2, 0x8, 3});
    EXPECT_TRUE(std::ranges::is_sorted(lastPositions({{4, 101}, {55, 48}, {55, 261}, {4, 155}, {55, 78}, kEnterEnd})));
    EXPECT_EQ(bob->packets().back().command, kEnterEnd);
    EXPECT_EQ(bob->table().chair, 1);
    EXPECT_EQ(bob->received({55, 55}).at(0).i32At(0), int(ann->user.id));
    EXPECT_THAT(bob->received({55, 55}).at(0).textAt(52, 48), testing::MatchesRegex("[0-9]{6}"));
    EXPECT_EQ(bob->received({4, 155}).at(0), Payload(76).i32s(20, {4, 32, 16, 4, 2, 2, 0x8, 3}));
    // One for each of the four seats, so the computers are announced as well as the people.
    EXPECT_EQ(bob->count({4, 102}), 4u);
    EXPECT_EQ(ann->received({4, 102}).back().textAt(88, 32), "Bob");

    ann->request({101, 615});
    std::string texts;
    // The number at 0 includes the 8 bytes in front of the text. Joining the lines with bars lets
    // one match prove their wording and their order.
    for (const Payload& line : ann->received({77, 3288})) texts += line.textAt(8, line.i32At(0) - 8) + "|";
    EXPECT_THAT(texts, HasSubstr("可吃胡|胡牌坐庄|翻鬼|碰碰胡 2倍|"));
    EXPECT_EQ(ann->packets().back().command, (CMD_Command{77, 3335}));
}

TEST_F(RoomServiceTest, RefusesWithAText) {
    start();
    const auto refusal = [](RoomPlayer& player, uint16_t sub) {
        return player.take({55, sub}).value_or(Payload()).textAt(4, 52);
    };
    // Rule set 41 is refused as such, whereas the next request names a known set and fails on its
    // five seats.
    ann->create({41, 8, 4});
    EXPECT_THAT(refusal(*ann, 42), HasSubstr("玩法"));
    ann->create({31, 8, 5});
    EXPECT_THAT(refusal(*ann, 42), HasSubstr("选项"));
    // Eight hands cost 2 cards, but 3 are not enough for the 16 asked for here.
    ann->user.roomCards = 3;
    ann->create({31, 16, 4});
    EXPECT_THAT(refusal(*ann, 42), HasSubstr("房卡不足"));
    ann->join("123456");
    EXPECT_THAT(refusal(*ann, 53), HasSubstr("不存在"));
    ann->request(kQuery, Payload(16));
    EXPECT_NE(refusal(*ann, 71), "");

    ann->create({31, 8, 4});
    bob.emplace(*server, "Bob");
    bob->join(ann->room()->number());
    EXPECT_THAT(refusal(*bob, 53), HasSubstr("已满"));
}

TEST_F(RoomServiceTest, BeforeTheFirstHandAGuestMayLeaveAndOnlyTheOwnerDissolves) {
    startWithTwo({31, 8, 4});
    const std::string number = ann->room()->number();
    // Ann already has a room, so this request must leave her in it and not open another.
    ann->create({33, 8, 2});
    EXPECT_EQ(ann->room()->number(), number);

    // One person being ready does not start the hand. Bob's {101, 115} therefore comes before the
    // first hand and still does not dissolve the room, and {101, 11} takes out Bob but not Ann,
    // who owns it.
    ann->request(kReady);
    bob->request({101, 115});
    everybody({101, 11});
    EXPECT_EQ(ann->received({4, 104}).back().i32At(12), int(bob->user.id));
    EXPECT_EQ(bob->count({55, 84}), 1u);
    ASSERT_TRUE(ann->room() && !bob->room());

    bob->join(number);
    ann->request({101, 115});
    EXPECT_THAT(bob->received({55, 527}), ElementsAre(Payload(24)));
    EXPECT_FALSE(ann->room() || bob->room());
    // No hand was dealt, so dissolving the room leaves Ann's cards untouched.
    EXPECT_EQ(ann->user.roomCards, 100);
}

TEST_F(RoomServiceTest, IllegalAndRepeatedMovesChangeNothingAndPutTheClientRight) {
    // Both seats belong to people, so no computer moves in between and the counts below come from
    // these requests alone.
    startWithTwo({31, 8, 2});
    everybody(kReady);
    const Hand& hand = *ann->room()->hand();
    ASSERT_EQ(ann->table().mask, 1);
    const int own = *ann->table().hand.begin(), bobs = *bob->table().hand.begin();

    // A discard out of turn, a tile from the other hand, no tile at all, and claims with nothing
    // to claim. The hand stays at its one step, and Bob's second kEnterEnd shows that his table
    // was sent to him again.
    bob->discard(bobs);
    ann->discard(bobs);
    ann->discard(-1);
    for (const uint16_t sub : {426, 438, 447, 459, 466, 473, 1}) ann->request({101, sub}, Payload(36));
    EXPECT_EQ(hand.steps().size(), 1u);
    EXPECT_EQ(bob->count(kEnterEnd), 2u);
    EXPECT_TRUE(ann->isAsked());

    ann->discard(own);
    // The repeated discard has no effect: Bob hears of one, and Ann's table still agrees with the
    // server's.
    ann->discard(own);
    EXPECT_EQ(bob->count({77, 1011}), 1u);
    EXPECT_FALSE(ann->isAsked());
    expectTrueTable(*ann);
}

TEST_F(RoomServiceTest, APersonWhoDropsKeepsTheSeatAndGetsTheTableBack) {
    startWithTwo({32, 8, 4, 2, 2, 0, 3});
    everybody(kReady);
    int returns = 0;
    do {
        // Destroying the client cuts its connection. Byte 12 of {4, 106} then tells Ann 6, and 5
        // once Bob is back. This happens before each move, so he returns to many different states
        // of the table.
        bob.reset();
        EXPECT_EQ(ann->received({4, 106}).back().bytes()[12], 6);
        bob.emplace(*server, "Bob");
        bob->request(kQuery, Payload(16));
        EXPECT_EQ(ann->received({4, 106}).back().bytes()[12], 5);
        expectTrueTable(*bob);
        ++returns;
    } while (playOneMove() && ann->table().inHand);
    // Guards against a hand so short that hardly any return was tried.
    EXPECT_GT(returns, 4);
}

TEST_F(RoomServiceTest, PlayWaitsForTheDealAnimationAndTakesNoMoveMeanwhile) {
    start(1, true);
    ann->create({31, 8, 4});
    ann->request(kReady);
    // The tiles are there after 1 second, a discard after 5 is ignored, and after 6 Ann is asked
    // and has 20 seconds for her turn.
    wait(1);
    ASSERT_EQ(ann->table().hand.size(), 13u);
    wait(4);
    ann->discard(*ann->table().hand.begin());
    EXPECT_EQ(ann->count({77, 1011}) + ann->count({77, 1034}), 0u);
    wait(1);
    EXPECT_TRUE(ann->isAsked());
    EXPECT_EQ(ann->received({77, 801}).back().i32At(4), 20);
}

TEST_F(RoomServiceTest, AutoPlayTakesOverAnOverdueTurnUntilItIsCancelled) {
    // The 1 in thirteenth place turns auto-play on; the next test leaves it out and its room
    // closes instead.
    startWithTwo({31, 8, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1});
    everybody(kReady);
    wait(19);
    EXPECT_EQ(ann->count({77, 1011}), 0u);
    wait(1);
    EXPECT_THAT(ann->received({77, 3001}), ElementsAre(Payload::words({ann->user.id, 1})));
    // The clock is not advanced here, yet Bob is asked again after each move, so Ann's turns are
    // now played without waiting for their time limit.
    for (int move = 0; move < 3; ++move) {
        ASSERT_TRUE(bob->isAsked());
        bob->move();
    }
    ann->request({101, 598});
    EXPECT_EQ(ann->received({77, 3001}).back().i32At(4), 0);
    while (bob->isAsked()) bob->move();
    EXPECT_TRUE(ann->isAsked());
}

TEST_F(RoomServiceTest, WithoutAutoPlayAnAbandonedRoomClosesInTheEnd) {
    start();
    ann->create({31, 8, 4});
    ann->request(kReady);
    wait(Room::kTurnSeconds);
    // After the missed turn {55, 511} names the seconds that remain. One second short of them the
    // room is still open, and the last one closes it.
    wait(ann->received({55, 511}).at(0).i32At(4) - 1);
    EXPECT_TRUE(ann->isAsked());
    wait(1);
    EXPECT_EQ(ann->received({55, 498}).at(0).i32At(100), 4);
    EXPECT_FALSE(ann->room());
}

TEST_F(RoomServiceTest, ADissolveVoteEndsByRefusalAgreementOrTime) {
    startWithTwo({31, 8, 3});
    playHand();
    ann->request(kAskToDissolve);
    EXPECT_EQ(bob->received({77, 1204}).back(), Payload::words({ann->user.id, 120, 1, 0, 1, 0, 120, 0}));
    bob->request({101, 538});
    EXPECT_EQ(ann->received({77, 1223}).at(0).i32At(0), int(bob->user.id));
    // Longer than the 120 seconds of the vote, so a room that still stands shows that the refusal
    // ended the vote for good.
    wait(200);
    ASSERT_TRUE(ann->room());

    bob->request(kAskToDissolve);
    // Bob asked and Ann agrees, which is enough: the computer on the third seat is not waited for.
    ann->request({101, 533});
    EXPECT_EQ(bob->received({55, 507}).at(0).i32At(104 + 8), loggedRooms().at(0).players[0].score);
    EXPECT_FALSE(ann->room());

    ann->create({31, 8, 3});
    bob->join(ann->room()->number());
    bob->request(kAskToDissolve);
    // Nobody answers, so the time limit dissolves the room. No hand was played in it, and the log
    // stays at the one room from before.
    wait(Room::kVoteSeconds);
    EXPECT_EQ(ann->count({55, 507}), 2u);
    EXPECT_EQ(loggedRooms().size(), 1u);
}

TEST_F(RoomServiceTest, ARestartWaitsForEverybodyWhoStaysAndCostsTheOwnerCards) {
    // A room of one hand is finished after a single playHand(), which makes a restart possible at
    // once.
    startWithTwo({31, 1, 3});
    playHand();
    bob->request(kRestart, Payload(12));
    EXPECT_EQ(bob->received({55, 891}).back(), Payload(36).i32s(20, {0, 1, 1, 101}));
    // The one {55, 78} dates from Bob's entry. His request alone brings no other; the second comes
    // when Ann has asked too.
    EXPECT_EQ(bob->count({55, 78}), 1u);
    ann->request(kRestart, Payload(12));
    EXPECT_EQ(bob->count({55, 78}), 2u);
    EXPECT_EQ(bob->received({55, 261}).back(), Payload::words({1, 0, 0, 0}));
    EXPECT_EQ(bob->received({4, 102}).back().i32At(20), 0);

    playHand();
    // Two rooms of one hand each took Ann from 100 cards to 98.
    EXPECT_EQ(ann->user.roomCards, 98);
    EXPECT_EQ(loggedRooms().size(), 2u);
    bob->user.roomCards = 0;
    bob->request(kRestart, Payload(12));
    // Bob is waiting for a restart without a single card. Ann's {55, 878} settles the wait, and he
    // is told why there is no new room for him.
    ann->request({55, 878});
    EXPECT_THAT(bob->received({55, 883}).at(0).textAt(12, 100), HasSubstr("房卡不足"));
    EXPECT_FALSE(bob->room());
}

TEST_F(RoomServiceTest, SurvivesRequestsInAnyOrderAndOfAnyContent) {
    startWithTwo({32, 2, 3, 2, 2, 0, 3});
    const CMD_Command commands[] = {{55, 513},  {55, 61},   {55, 81},   {55, 856},  {55, 871},  {55, 878},  {101, 1},
                                    {101, 11},  {101, 115}, {101, 411}, {101, 426}, {101, 438}, {101, 447}, {101, 459},
                                    {101, 522}, {101, 533}, {101, 538}, {101, 598}, {101, 615}};
    std::mt19937 random(1);
    for (int round = 0; round < 1200; ++round) {
        RoomPlayer& player = random() % 2 ? *ann : *bob;
        // A random request may leave or dissolve the room, so each round first puts both players
        // back into one. The last option switches auto-play on for rooms made in odd rounds.
        if (!ann->room()) ann->create({32, 1, 3, 2, 2, 0, 3, 0, 0, 0, 0, 0, round % 2});
        if (!bob->room()) bob->join(ann->room()->number());
        // About half of the payloads have 208 bytes and the others 0 to 23, so requests arrive cut
        // short as well as long.
        Payload junk(random() % 2 ? 208 : random() % 24);
        for (size_t at = 0; at < junk.size(); ++at) junk.u8(at, random());
        player.request(commands[random() % std::size(commands)], junk);
        // Ready requests in every fourth round keep hands starting, and every fiftieth lets a
        // whole turn pass, so that time limits also strike in the middle of the junk.
        if (round % 4 == 0) everybody(kReady);
        if (round % 50 == 0) wait(Room::kTurnSeconds);
        while (player.room() && player.isAsked()) player.move();
    }
    EXPECT_TRUE(ann->isConnected());
    // Shows that rooms really were played amid the random requests, without which the test would
    // prove little.
    EXPECT_FALSE(loggedRooms().empty());
}

}  // namespace
}  // namespace localserver
