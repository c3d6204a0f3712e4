/*
 * Plays the wait for another game in the same room against a test room service. The scene asks for
 * a restart, the service answers with a status for each chair, and the tests check who sits where.
 * open() connects the service before it starts the scene, sendStatuses() plays the answer, and
 * seats() and emptySeats() read the outcome off the stage.
 */
#include "mahjong/view/CMJNetEmptyChairLayer.h"
#include "room/entry/MajiangReStartGameWaitLayer.h"
#include "tests/room/RoomServiceTest.h"
#include "widgets/UserIconSprite.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr CMD_Command kRestart{55, 871};
constexpr CMD_Command kLeave{55, 878};
// In a room of four the chairs go round in this order from the own one: with own chair 1, chairs
// 1, 2, 3 and 0.
constexpr Vec2 kBottom{640, 95}, kRight{1050, 440}, kTop{640, 630}, kLeft{230, 440};

class RestartVote : public RoomServiceTest {
public:
    /// Returns once the scene's pump runs.
    void open(int ownChair, int players) {
        connectRoomService();
        run(MajiangReStartGameWaitLayer::scene(ownChair, {{0, 100777}, {1, kUserId}, {2, 100778}, {3, 100779}},
                                               {{0, "阿明"}, {1, kNickname}, {2, "潮州来的小妹妹"}}, players,
                                               "潮汕麻将 8局 4人 可点炮 抓6马"));
        step(1.1);
    }

    void sendStatuses(const std::vector<int64_t>& statuses) {
        // Four statuses of four bytes from offset 20 fill the 36 bytes exactly.
        roomService.send({55, 891}, Payload(36).i32s(20, statuses));
        step(0.2);
    }

    std::vector<Vec2> seats() const {
        std::vector<Vec2> places;
        for (const Node* avatar : all<UserIconSprite>()) places.push_back(avatar->parent()->position());
        return places;
    }

    /// Draws the screen and measures, over a few rows through the middle of a line of text, how far apart its
    /// outermost light strokes lie, looking that far to either side.
    float drawnWidth(Vec2 middle, float reach) {
        draw();
        // Starts inside out: if no light pixel is found, right - left is -2 * reach, which the
        // return turns into 0.
        float left = reach, right = -reach;
        for (const float dy : {-3.f, 0.f, 3.f}) {
            for (float dx = -reach; dx <= reach; ++dx) {
                const Color color = pixel(middle + Vec2{dx, dy});
                // Judges by the darkest channel, so only near-white pixels count as strokes.
                if (std::min({color.r, color.g, color.b}) < 200) continue;
                left = std::min(left, dx);
                right = std::max(right, dx);
            }
        }
        return std::max(right - left, 0.f);
    }

    std::vector<Vec2> emptySeats() const {
        std::vector<Vec2> places;
        for (const Node* marker : all<CMJNetEmptyChairLayer>()) places.push_back(marker->position());
        return places;
    }
};

TEST_F(RestartVote, SeatsFollowTheVoteAndTheTableOpensAgain) {
    open(1, 4);
    EXPECT_THAT(roomService.received(kRestart), ElementsAre(Payload::words({kUserId, 0, 0})));
    sendStatuses({0, 1, 0, 0});
    EXPECT_THAT(seats(), ElementsAre(kLeft, kBottom, kRight, kTop));
    screenshot("room_restart_vote_all");
    const auto labels = all<Label>();
    // open() gives chair 3 no nickname, so its user id is shown instead.
    const auto name = std::ranges::find(labels, "ID:100779", &Label::text);
    ASSERT_NE(name, labels.end());
    EXPECT_GT(drawnWidth(kTop - Vec2{0, 73}, 60), (*name)->widthOf("ID:100779") - 8) << "the name wrapped and was cut";
    EXPECT_EQ(shownPicture("youxichang/ready_tip.png")->parent()->position(), kBottom);

    // The same statuses come twice, since a repeat must not add a second avatar or marker. Status
    // 101 empties a chair.
    for (int repeat = 0; repeat < 2; ++repeat) {
        sendStatuses({1, 1, 0, 101});
        EXPECT_THAT(seats(), ElementsAre(kLeft, kBottom, kRight));
        EXPECT_THAT(emptySeats(), ElementsAre(kTop));
    }
    screenshot("room_restart_vote");

    step(12);
    EXPECT_EQ(roomService.count(kRestart), 1u);
    seatPlayer("246810");
    step(1.3);
    EXPECT_TRUE(showsText("房间号:246810"));
}

TEST_F(RestartVote, EveryChairIsReadAndSeatedRoundTheRoomWhateverItsSize) {
    // A place is the distance from the own chair modulo the players. With own chair 1 of 2, chair
    // 3 gives (3 - 1) % 2 = 0, the bottom, and chair 0 gives 1, the top. With own chair -1 of 4,
    // chair 3 falls on the bottom, which gets no marker when empty.
    const struct {
        int ownChair, players;
        std::vector<int64_t> statuses;
        std::vector<Vec2> seats, emptySeats;
    } cases[] = {
        {0, 3, {0, 1, 0, 0}, {kBottom, kRight, kLeft, kBottom}, {}},
        {1, 3, {0, 1, 101, 101}, {kLeft, kBottom}, {kRight}},
        {1, 2, {101, 1, 101, 0}, {kBottom, kBottom}, {kTop}},
        {-1, 4, {0, 101, 101, 101}, {kRight}, {kTop, kLeft}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << "own chair " << test.ownChair << " of " << test.players);
        open(test.ownChair, test.players);
        sendStatuses(test.statuses);
        EXPECT_THAT(seats(), testing::ElementsAreArray(test.seats));
        EXPECT_THAT(emptySeats(), testing::ElementsAreArray(test.emptySeats));
    }
}

TEST_F(RestartVote, AnUnansweredRequestIsRepeatedOnceTheSpinnerHasGone) {
    open(1, 4);
    // One byte short of a status packet, so it does not count as an answer.
    roomService.send({55, 891}, Payload(35));
    tap(Vec2(50, 680));
    step(8.5);
    EXPECT_EQ(roomService.count(kRestart), 1u);
    EXPECT_EQ(roomService.count(kLeave), 0u);

    step(1);
    // Counting afresh shows the pace: three requests in three seconds.
    roomService.forgetPackets();
    step(3);
    EXPECT_EQ(roomService.count(kRestart), 3u);
    tap(Vec2(50, 680));
    EXPECT_THAT(roomService.received(kLeave), ElementsAre(Payload()));
}

TEST_F(RestartVote, ARefusalOrALostLinkEndsTheVote) {
    open(1, 4);
    roomService.send({55, 883}, Payload(112).text(12, "房主的房卡不足,无法再来一局"));
    // Statuses that follow a refusal must seat nobody.
    sendStatuses({1, 1, 1, 1});
    screenshot("room_restart_refused");
    EXPECT_TRUE(showsText("房主的房卡不足,无法再来一局"));
    EXPECT_FALSE(shown<ZJHCommonLoadingDlg>());
    EXPECT_THAT(seats(), IsEmpty());

    roomService.cut();
    step(0.2);
    EXPECT_TRUE(showsText("网络已断开!"));
}

TEST_F(RestartVote, TheBackKeyLeavesTheRoom) {
    open(1, 4);
    press(Key::Back);
    EXPECT_EQ(roomService.count(kLeave), 1u);
    frame();
    EXPECT_TRUE(shown("chuangjian")) << "the hall, not an empty screen";
}

}  // namespace
