// The ways into a room and out of it, through the real screens and against the local server.

#include "lobby/hall/MaJiangHallLayer.h"
#include "room/dialogs/ShenqingJiesan_Room_Self_Layer.h"
#include "room/entry/MajiangReStartGameWaitLayer.h"
#include "room/results/MJTimeOffLayer.h"
#include "tests/game/WholeGameTest.h"

using namespace localserver;

namespace {

/// Rooms wait for two people.
class AroundTheTable : public WholeGameTest {
protected:
    AroundTheTable() : WholeGameTest(1, 2) {}

    // The hook is set before the log-in, so it already runs in frames where addOwner has not yet
    // been called; hence the null check. The && order matters too: the person is logged in first,
    // and only then is the room made whose number joinRoom needs.
    bool joinTheOwner(int hands) {
        afterFrame = [this] {
            if (owner) letTheOwnerPlay();
        };
        return person.logIn() && person.joinRoom(addOwner({32, hands, 4, 2, 2}).room()->number());
    }
    bool comesUp(const std::string& text) {
        return waitUntil([&] { return showsText(text); });
    }
    // The comparison comes before the move, while the server waits for the person and the table
    // stands still. A failed ASSERT leaves only this helper, and the calling test goes on to its
    // next line.
    void expectToPlayATurn() {
        ASSERT_TRUE(person.awaitTurn());
        expectTheServersTable();
        ASSERT_TRUE(person.move());
    }
};

TEST_F(AroundTheTable, AWrongNumberGetsTheServersTipAndTheRightOneASeat) {
    const std::string number = addOwner({31, 8, 4}).room()->number();
    ASSERT_TRUE(person.logIn() && person.typeRoomNumber("000123"));
    EXPECT_TRUE(comesUp("房间不存在,请检查房间号"));
    step(1.1);

    tap("Button_chongshu");
    // The last digit is enough to join: no confirming tap follows.
    for (const char digit : number) tap(std::string("Button_") + digit);
    ASSERT_TRUE(person.awaitTable());
    EXPECT_TRUE(showsText("房间号:" + number));
    expectTheServersScores();
    EXPECT_EQ(room().seats()[1].user, &serverUser());

    ASSERT_TRUE(person.tap("yxc_fanhu") && person.tap("Button_ok") && person.awaitHall());
    // A guest who leaves before play gives up the seat at once. The check goes through the owner's
    // room, since the person is no longer in one.
    EXPECT_EQ(owner->room()->seats()[1].user, nullptr);
}

TEST_F(AroundTheTable, AFreshLoginReturnsToTheRunningHand) {
    addOwner({32, 8, 4, 2, 2, 0, 3});
    {
        // The block ends this player's life before the real client logs in with the same account.
        RoomPlayer earlierRun(server, kNickname, kAccount);
        earlierRun.join(owner->room()->number());
        earlierRun.request({101, 1});
        ASSERT_TRUE(waitUntil(
            [&] {
                // The owner is driven by hand here because the frame hook is only set further
                // down. The wait ends when chair 1 has four discards, so the real client comes
                // into a hand well under way.
                letTheOwnerPlay();
                if (earlierRun.isAsked()) earlierRun.move();
                return earlierRun.table().discards[1].size() == 4;
            },
            60));
    }
    afterFrame = [this] { letTheOwnerPlay(); };
    // Nothing is tapped in the hall: the log-in alone must lead back to the table.
    ASSERT_TRUE(person.logIn() && person.table());
    expectToPlayATurn();
    expectToPlayATurn();
}

TEST_F(AroundTheTable, TheOwnerVisitsTheHallComesBackAndDissolvesTheRoomForNothing) {
    ASSERT_TRUE(person.logIn() && person.createRoom());
    const std::string number = room().number();
    ASSERT_TRUE(person.tap("yxc_fanhu") && person.tap("Button_ok") && person.awaitHall());
    // No number is typed this time. The owner's room outlives the visit to the hall, unlike a
    // guest's seat, and one tap leads back to it.
    ASSERT_TRUE(person.tap("jairu") && person.awaitTable());
    EXPECT_TRUE(showsText("房间号:" + number));

    // The guest sits down, but no hand is started, so the owner can dissolve the room without a
    // vote.
    RoomPlayer guest(server, "客人");
    guest.join(number);
    EXPECT_TRUE(comesUp("客人"));
    ASSERT_TRUE(person.tap("yxc_jiesanfangjian") && person.tap("Button_ok"));
    EXPECT_TRUE(comesUp("游戏未开始,不扣房卡!"));
    ASSERT_TRUE(person.awaitHall());
    EXPECT_FALSE(guest.room());
    EXPECT_TRUE(showsText("100"));
    EXPECT_TRUE(person.createRoom());
}

TEST_F(AroundTheTable, AVoteThatEitherSideRefusesLetsPlayGoOnAndAnAgreedOneEndsIt) {
    ASSERT_TRUE(joinTheOwner(8) && person.startHand() && person.awaitTurn());
    ASSERT_TRUE(person.tap("yxc_shezhi") && person.tap("btn_set_jeisan"));
    EXPECT_TRUE(comesUp("[房主]等待选择"));
    // The answer to the person's own call for a vote. Further down, 522 is the owner's call, which
    // puts the refuse and agree buttons before the person.
    owner->request({101, 538});
    EXPECT_TRUE(comesUp("用户:房主拒绝解散房间"));
    expectToPlayATurn();

    owner->request({101, 522});
    ASSERT_TRUE(person.tap("Button_refuse"));
    EXPECT_TRUE(comesUp(std::string("用户:") + kNickname + "拒绝解散房间"));
    expectToPlayATurn();

    owner->request({101, 522});
    // The person's link drops while the vote is open. After four seconds the agreement must still
    // get through and end the room.
    server.sessionOf(serverUser().id, Port::Room)->close();
    step(4);
    ASSERT_TRUE(person.tap("Button_agree"));
    ASSERT_TRUE(waitUntil([this] { return shown<MJTimeOffLayer>(); }));
    EXPECT_FALSE(shown<ShenqingJiesan_Room_Self_Layer>());
    step(2);
    ASSERT_TRUE(person.tapPicture("imges/majinag/joinRoom/ui_jiaru_exit_1.png") && person.awaitHall());
    EXPECT_TRUE(person.createRoom());
}

TEST_F(AroundTheTable, TheRestartVoteWaitsForTheOtherPersonAndLeadsToANewTable) {
    ASSERT_TRUE(joinTheOwner(1) && person.playRoom());
    ASSERT_TRUE(person.tapPicture("yoixichangzhanji/btn_restartgame_1.png"));
    step(5);
    ASSERT_TRUE(shown<MajiangReStartGameWaitLayer>());
    // Three seats are marked as ready and the owner's is not, so the vote is still open.
    EXPECT_EQ(placesOfPicture("youxichang/ready_tip.png").size(), 3u);

    owner->request(CMD_Jiumo_Restart_Request::kCommand, Payload(sizeof(CMD_Jiumo_Restart_Request)));
    ASSERT_TRUE(person.awaitTable());
    // Zero of one hand played: the count has started afresh.
    EXPECT_TRUE(showsText("第 0/1 局"));
    ASSERT_TRUE(person.startHand());
    expectToPlayATurn();
}

}  // namespace
