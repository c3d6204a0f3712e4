// The link to the room fails in mid-hand, and play goes on at the same table.

#include "localserver/play/ComputerPlayer.h"
#include "room/overlays/DuanxianChongLianLayer.h"
#include "tests/game/WholeGameTest.h"
#include "tests/support/BadNetwork.h"

using namespace localserver;

namespace {

// Each test harms the link through `network` and then expects two more turns at a table that
// matches the server's.
class Recovery : public WholeGameTest {
protected:
    /// Up to a turn in which the person has only to discard, with some tiles on the table.
    void SetUp() override {
        ASSERT_TRUE(person.logIn() && person.createRoom({"cjfj_csgp", "guipai_fangui"}) && person.startHand());
        // Both conditions must hold: at least 20 steps played, and a prompt that allows a discard
        // and nothing else. The loop also ends when no turn comes, which the check after it
        // catches.
        while (person.awaitTurn() && (steps() < 20 || room().awaited()->mask != action_mask::kDiscard)) {
            ASSERT_TRUE(person.move());
        }
        ASSERT_TRUE(person.isAsked());
    }

    size_t steps() const { return room().hand()->steps().size(); }
    void discard() { ASSERT_TRUE(person.touchMove(computerMove(*room().hand()))); }

    // The limit holds for each of the two waits, so 8 seconds may become 16 in all.
    void expectToComeBack(double seconds = 8) {
        ASSERT_TRUE(waitUntil([this] { return shown<DuanxianChongLianLayer>(); }, seconds));
        ASSERT_TRUE(waitUntil([this] { return showsText("网络已经恢复连接"); }, seconds));
    }

    void expectPlayToGoOn() {
        for (int turn = 0; turn < 2; ++turn) {
            ASSERT_TRUE(person.awaitTurn());
            expectTheServersTable();
            ASSERT_TRUE(person.move());
        }
    }

    BadNetwork network{server};
};

TEST_F(Recovery, ADiscardThatNeverArrivedIsBackInTheHand) {
    const size_t before = steps();
    network.swallow(Port::Room, BadNetwork::kToServer);
    discard();
    network.cut(Port::Room);
    expectToComeBack();
    // The server never saw the discard and still waits for the person, so no step can have been
    // added.
    EXPECT_EQ(steps(), before);
    expectPlayToGoOn();
}

TEST_F(Recovery, ADiscardWhoseEchoWasLostStaysOnTheTable) {
    const size_t before = steps();
    network.swallow(Port::Room, BadNetwork::kToGame);
    discard();
    // Shows that the discard reached the server before the link is cut; only the echo is missing.
    ASSERT_GT(steps(), before);
    network.cut(Port::Room);
    expectToComeBack();
    expectPlayToGoOn();
}

TEST_F(Recovery, TheOthersPlayOnWhileTheServerCannotBeReached) {
    ASSERT_TRUE(person.move());
    step(0.7);
    // Set before the cut, so that the first attempt to reconnect is already refused.
    network.refuseFor(15);
    network.cut(Port::Room);
    expectToComeBack(20);
    expectPlayToGoOn();
}

TEST_F(Recovery, ALinkThatFallsSilentIsGivenUpAndMadeAgain) {
    // Nothing is cut here. The client has only the silence to go by, hence the longer wait.
    network.swallow(Port::Room, BadNetwork::kBothWays);
    discard();
    expectToComeBack(40);
    expectPlayToGoOn();
}

TEST_F(Recovery, ADiscardThatIsRepeatedOnASlowLinkCountsOnce) {
    const size_t discards = room().hand()->holdings()[person.chair()].discards.size();
    network.hold(Port::Room, BadNetwork::kToServer, 8);
    discard();
    step(8.1);
    // The person's own discards are counted, not the steps, because the others may have moved by
    // now.
    EXPECT_EQ(room().hand()->holdings()[person.chair()].discards.size(), discards + 1);
    expectPlayToGoOn();
}

}  // namespace
