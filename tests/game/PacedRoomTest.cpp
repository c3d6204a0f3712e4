/*
 * Plays a room of two hands on the real table scene, with the server's pauses left in, up to the
 * restart. The server's room is the measure: before each move of the person in chair 0, the
 * client's tiles are compared with the server's. The move itself is worked out from the server's
 * hand, then made by tap or drag on the client's screen, and the server's step count shows that it
 * arrived. One cut of the room link in a hand tests the catching up.
 */
#include "localserver/play/ComputerPlayer.h"
#include "localserver/room/RoomService.h"
#include "mahjong/model/MJNetChairInfo.h"
#include "mahjong/model/MJNetGamePlayLogic.h"
#include "mahjong/model/MJNetTableInfo.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "table/SMaJiangGameLayer.h"
#include "tests/support/LocalServerTest.h"

using namespace localserver;

namespace {

/// The real table scene against the local server at the pace that a person plays it.
class PacedRoomTest : public LocalServerTest {
protected:
    static Options withPauses() {
        Options options = InProcessServer::testOptions();
        options.noPauses = false;
        return options;
    }

    PacedRoomTest() : LocalServerTest(withPauses()) {}

    // Needs the person to be seated, since the result of roomOf is dereferenced unchecked.
    const Room& room() { return *server.service<RoomService>().roomOf(serverUser().id); }
    MJNetChairInfo& seat(int chair) {
        return *MJNetGamePlayLogic::GetInstance()->GetEnteredNetTable()->GetChairInfoById(chair);
    }

    // A failed ASSERT leaves only this helper, so callers that must stop wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void tapPicture(const std::string& picture) {
        ASSERT_TRUE(waitUntil([&] { return shownPicture(picture); }, 12)) << picture;
        tap(shownPicture(picture));
    }

    // Chair 0's hand is compared in any order, discards in the order they were made, and melds by
    // the list of their tiles.
    void expectTheServersTable() {
        const auto& holdings = room().hand()->holdings();
        EXPECT_THAT(seat(0).GetInHandPukeValueList(), testing::UnorderedElementsAreArray(holdings[0].hand));
        for (int chair = 0; chair < room().rules().seats; ++chair) {
            EXPECT_EQ(seat(chair).discards(), holdings[chair].discards);
            EXPECT_EQ(MJGameLogicManager::GetInsidePukeAllValueList(seat(chair).melds()),
                      MJGameLogicManager::GetInsidePukeAllValueList(holdings[chair].melds));
        }
    }

    void makeTheComputersMove() {
        const Move move = computerMove(*room().hand());
        // The whole map is built whatever the move is, and reading robsKong needs a pending
        // prompt. playHand has waited for one.
        const std::map<Action, std::string> buttons{{Action::kPung, "peng"},
                                                    {Action::kKong, "gang"},
                                                    {Action::kPass, "guo"},
                                                    {Action::kWin, room().awaited()->robsKong ? "qgh_1" : "hu"}};
        if (move.action != Action::kDiscard)
            return tapPicture("youxichang/menu/ui_" + buttons.at(move.action) + ".png");
        // The tile's index in the client's own list gives its place on the screen; dragging it up
        // to height 300 discards it.
        const auto hand = seat(0).GetInHandPukeValueList();
        const auto slot =
            seat(0).GetTablePukeIndexStartPostion(std::ranges::find(hand, move.tile) - hand.begin(), true);
        drag(slot, {slot.x, 300});
    }

    void playHand() {
        ASSERT_TRUE(waitUntil([&] { return room().phase() == Room::Phase::kPlaying; }));
        for (int turn = 1; !HasFailure(); ++turn) {
            const auto over = [&] { return room().phase() != Room::Phase::kPlaying; };
            // The hand may end while the others play, so the wait accepts either that or a prompt
            // for chair 0.
            ASSERT_TRUE(waitUntil([&] { return over() || (room().awaited() && room().awaited()->chair == 0); }, 60));
            if (over()) return;
            if (turn == 4) server.cutConnections(Port::Room);
            // In turn 4 the link has just been cut, and the client gets 4 seconds instead of 1.2
            // to come back before the tables are compared.
            step(turn == 4 ? 4 : 1.2);
            expectTheServersTable();
            if (turn == 6) screenshot("paced_turn");

            // Counted before the move, so that any growth shows the server took it.
            const size_t steps = room().hand()->steps().size();
            makeTheComputersMove();
            ASSERT_TRUE(waitUntil([&] { return room().hand()->steps().size() > steps; }));
        }
    }
};

TEST_F(PacedRoomTest, TheClientKeepsUpFromTheDealToTheRestart) {
    ASSERT_NO_FATAL_FAILURE(logIn());
    step(4);
    scene()->addChild(CEMaJiangRoomLayer::create(MJ_Room_Create_Basic_Paras{32, 2, 4, 4, 2, 0x8, 3}));
    ASSERT_NO_FATAL_FAILURE(tapPicture("youxichang/btn_ysc_zhunbei_1.png"));
    ASSERT_NO_FATAL_FAILURE(playHand());
    ASSERT_NO_FATAL_FAILURE(tapPicture("imges/majinag/result/btn_zj_jixu_1.png"));
    ASSERT_NO_FATAL_FAILURE(playHand());
    step(6);
    screenshot("paced_result");

    ASSERT_NO_FATAL_FAILURE(tapPicture("imges/majinag/result/btn_zj_chakan_1.png"));
    for (int chair = 0; chair < 4; ++chair) EXPECT_EQ(seat(chair).getMoney(), room().seats()[chair].totals.totalScore);
    ASSERT_NO_FATAL_FAILURE(tapPicture("yoixichangzhanji/btn_restartgame_1.png"));
    EXPECT_TRUE(waitUntil([&] { return showsText("第 0/2 局") && showsText("房间号:" + room().number()); }));
}

}  // namespace
