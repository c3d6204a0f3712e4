/*
 * Plays scripted hands on the replay screen and checks the seats, tiles, melds, pictures and
 * sounds that follow. open builds the replay from roomRecord and handRecord, sendHand answers its
 * request with the current header, the given steps and an end packet, and forward taps through the
 * steps; tests change the three payloads before the call that uses them. Several tests leave a
 * replay before its answer has come. The answers sent here do not say which hand they belong to,
 * so these tests check that each is matched to the right request by order, time and connection.
 */
#include "app/startup/GameApplication.h"
#include "lobby/replay/HuiFangMJTable.h"
#include "lobby/replay/HuifangMJPlayResultLayer.h"
#include "tests/lobby/HistoryPackets.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/SignedInTest.h"

using namespace engine;
using namespace history_packets;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The actions count up from 1 to kBirds, which is 8; kEnd stands apart at 111, a number that is
// also a tile's value.
enum { kDiscard = 1, kPung, kChow, kKong, kDraw, kWin, kUnseen, kBirds, kEnd = 111 };

class ReplayTest : public SignedInTest {
protected:
    // Within the fixture, step means letting time pass and hides the packet builder of the same
    // name, so the builder gets another name here.
    static Payload move(int chair, int action, int tile = 0, int fromChair = 0, int second = 0, int third = 0) {
        return history_packets::step(chair, action, tile, fromChair, second, third);
    }

    /// Pushes the replay over an empty scene.
    void open() {
        connectRoomService();
        show(make<Layer>());
        Director::instance().pushScene(
            HuifangMJPlayResultLayer::scence(*readRecord<PastRoom>(roomRecord), *readRecord<PastHand>(handRecord)));
        step(1.1);
    }

    // Sends whatever header holds at the time of the call, so a test that needs two different
    // answers changes header in between.
    void sendHand(const std::vector<Payload>& moves) {
        roomService.send({55, 811}, header);
        for (const Payload& payload : moves) roomService.send({55, 823}, payload);
        roomService.send({55, 835});
        step(0.2);
    }

    // A tap is ignored while the step before it is still moving, so each one is given 0.95 seconds
    // to finish.
    void forward(int times = 1) {
        for (int i = 0; i < times; ++i) {
            tap(shownPicture(kForward));
            step(0.95);
        }
    }

    /// For each of the seat's melds, the largest share of a face picture that the tiles drawn over it leave in sight.
    std::vector<float> bestFaceInSight(const MJNetChairInfo& seat) {
        struct Picture {
            Rect bounds;
            int meld;
            bool face;
        };
        std::vector<Picture> pictures;
        // Relies on the sprites being listed in drawing order: a later picture is taken to lie
        // over an earlier one.
        for (Sprite* sprite : all<Sprite>()) {
            const Rect bounds = sprite->boundsOnScreen();
            for (int j = 0; j < std::ssize(seat.melds()); ++j) {
                const auto& meld = seat.melds()[j];
                for (int t = 0; t < std::ssize(meld.tiles); ++t) {
                    // Raised a little when it lies on top.
                    const Vec2 off = bounds.middle() - seat.GetInSide_Puke_Position(j, t);
                    // A sprite belongs to a tile when its middle is within 1 of the tile's
                    // position sideways and from 1 below to 15 above it.
                    if (std::abs(off.x) > 1 || off.y < -1 || off.y > 15) continue;
                    // The fourth tile of a concealed kong shows its back. It can still cover
                    // others, so it is kept in the list, but it does not count as a face.
                    pictures.push_back({bounds, j, !(t == 3 && meld.type == 3 && meld.concealed == 1)});
                }
            }
        }
        std::vector<float> best(seat.melds().size());
        for (auto picture = pictures.begin(); picture != pictures.end(); ++picture) {
            if (!picture->face) continue;
            // Tests the middles of a 20 by 20 grid laid over the picture. If 300 of the 400 points
            // are under no later picture, the share in sight is 0.75.
            constexpr int kSamples = 20;
            int seen = 0;
            for (int x = 0; x < kSamples; ++x) {
                for (int y = 0; y < kSamples; ++y) {
                    const Size size = picture->bounds.size;
                    const Vec2 point = picture->bounds.origin +
                                       Vec2{size.width * (x + 0.5f) / kSamples, size.height * (y + 0.5f) / kSamples};
                    // Starts behind the picture itself, so it is not counted as covering itself.
                    seen += std::none_of(picture + 1, pictures.end(),
                                         [&](const Picture& above) { return above.bounds.contains(point); });
                }
            }
            best[picture->meld] = std::max(best[picture->meld], float(seen) / (kSamples * kSamples));
        }
        return best;
    }

    const HuiFangMJTable& table() { return *shown<HuifangMJPlayResultLayer>()->table(); }
    MJNetChairInfo& seat(int chair) { return *table().GetChairInfoById(chair); }

    // The room lists its players in another order than the hand does and includes id 9, who did
    // not play this hand, so seats have to be matched by id.
    Payload roomRecord = room(1, "654321", {{7, 0, "七"}, {9, 0, "旁观"}, {kUserId, 0, kNickname}, {8, 0, "八"}});
    Payload handRecord = hand(501, 3, {{8, 0}, {kUserId, 0}, {7, 0}});
    // Each chair has 80 bytes from byte 116 on, so the hands start at 116, 196, 276 and 356. The
    // zero and the -1 among the tiles are to be skipped, 392 lies in the fifteenth place, behind
    // the fourteen that count, and 471 belongs to a chair that this hand does not have.
    Payload header = Payload(444)
                         .i32s(116, {231, 0, 111, -1, 112, 451})
                         .i32s(196, {113, 114, 211, 221, 311, 312, 313, 314, 452, 453, 454})
                         .i32s(276, {391})
                         .i32(276 + 4 * 14, 392)
                         .i32s(356, {471});
};

TEST_F(ReplayTest, SeatsTheHandsPlayersFromTheOpenersChair) {
    open();
    EXPECT_THAT(roomService.received({55, 791}), ElementsAre(Payload::words({kUserId, 501})));
    EXPECT_TRUE(showsText("房间号: 654321") && showsText("第3局"));
    sendHand({});

    EXPECT_FALSE(shownPicture(kSpinner));
    // The hand has three chairs, so the fourth stays without a seat although the header holds a
    // tile for it.
    EXPECT_FALSE(table().GetChairInfoById(3));
    EXPECT_TRUE(seat(1).ISelf());
    EXPECT_EQ(seat(0).GetRealIndex(), screen_slot::kLeft);
    // The room's entry for somebody who is not in the hand names nobody, and its fourth entry counts.
    EXPECT_EQ(seat(0).getNickName(), "八");
    EXPECT_FALSE(showsText("旁观"));
    // The tiles come out sorted, without the 0 and the -1.
    EXPECT_THAT(seat(0).GetInHandPukeValueList(), ElementsAre(111, 112, 231, 451));
    EXPECT_THAT(seat(2).GetInHandPukeValueList(), ElementsAre(391));
}

TEST_F(ReplayTest, AnyUserCountSeatsAtMostFour) {
    // The record has room for four chairs, so 1000 is cut to 4, and INT32_MIN counts as none. The
    // draw for chair 0 has to be harmless even when nobody is seated.
    for (const auto& [count, seats] : {std::pair{1000, 4}, {1, 1}, {0, 0}, {INT32_MIN, 0}}) {
        handRecord = hand(501, 3, {{5, 0}, {6, 0}, {7, 0}, {8, 0}}).i32(12, count);
        open();
        sendHand({move(0, kDraw, 191)});
        forward();
        EXPECT_EQ(all<MJNetHouseChairLayer>().size(), seats);
        // None of the ids 5 to 8 is the user's own, so the view falls back to chair 0.
        EXPECT_EQ(table().GetUserSelfChairIndex(), 0);
    }
}

TEST_F(ReplayTest, BackWorksWhileTheServiceStaysSilent) {
    open();
    // There are no steps yet, so the tap does nothing and the spinner stays.
    forward();
    EXPECT_TRUE(shownPicture(kSpinner));
    tap(shownPicture(kLeaveReplay));
    EXPECT_FALSE(shown<HuifangMJPlayResultLayer>());
}

TEST_F(ReplayTest, ALateAnswerForAReplayThatWasLeftGivesWayToTheRightOne) {
    open();
    tap(shownPicture(kLeaveReplay));
    handRecord = hand(502, 4, {{8, 0}, {kUserId, 0}, {7, 0}});
    open();
    EXPECT_THAT(roomService.received({55, 791}), ElementsAre(Payload::words({kUserId, 502})));

    // This answers the request of the replay that was left, so the open one must ignore it and go
    // on waiting.
    sendHand({move(0, kDiscard, 111)});
    forward();
    EXPECT_TRUE(shownPicture(kSpinner));
    header = Payload(444).i32s(116, {291, 292});
    sendHand({move(0, kDiscard, 292), move(0, kDiscard, 291)});
    forward();
    // Only the second answer was used: of 291 and 292 the first step discarded 292, and the other
    // is still in the hand.
    EXPECT_THAT(seat(0).GetInHandPukeValueList(), ElementsAre(291));
    EXPECT_THAT(seat(0).discards(), ElementsAre(292));
}

TEST_F(ReplayTest, ALateAnswerThatArrivedWhileNoReplayWasOpenIsNotAwaited) {
    open();
    tap(shownPicture(kLeaveReplay));
    // Settles the request of the replay that was left although no replay is open to receive it. If
    // it were still awaited, the next answer would be thrown away in its place.
    sendHand({});
    header = Payload(444).i32s(116, {291, 292});
    open();
    sendHand({});
    EXPECT_FALSE(shownPicture(kSpinner));
    EXPECT_THAT(seat(0).GetInHandPukeValueList(), ElementsAre(291, 292));
}

TEST_F(ReplayTest, ARequestThatIsNeverAnsweredIsNotAwaitedPastItsTimeOut) {
    // Answered not at all, or without its end.
    for (const bool headerOnly : {false, true}) {
        open();
        // A header whose end never comes must not keep the request open for good, nor may its tile
        // 191 turn up in the next replay.
        if (headerOnly) roomService.send({55, 811}, Payload(444).i32s(116, {191}));
        step(1);
        tap(shownPicture(kLeaveReplay));
        // Dividing by one second turns the time-out into a plain number. With the second that has
        // already passed, the request is then older than the time-out allows.
        step(ReplayAnswers::kTimeOut / std::chrono::seconds(1));
        open();
        sendHand({move(0, kDiscard, 111)});
        ASSERT_FALSE(shownPicture(kSpinner)) << headerOnly;
        forward();
        EXPECT_THAT(seat(0).discards(), ElementsAre(111)) << headerOnly;
        tap(shownPicture(kLeaveReplay));
    }
}

TEST_F(ReplayTest, AnswersThatWaitedWhileTheGameWasPutAwayReachTheirOwnReplays) {
    open();
    tap(shownPicture(kLeaveReplay));
    handRecord = hand(502, 4, {{8, 0}, {kUserId, 0}, {7, 0}});
    open();
    // Both answers come in time, and wait for the engine to come back.
    GameApplication application;
    // From here on the packets lie unread. Both answers have to be matched to their requests as
    // though they had been read on arrival, although 15 seconds pass before the game returns.
    application.didEnterBackground();
    sendHand({move(0, kDiscard, 111)});
    header = Payload(444).i32s(116, {291, 292});
    sendHand({move(0, kDiscard, 292)});
    step(15);
    application.willEnterForeground();
    step(0.2);

    ASSERT_FALSE(shownPicture(kSpinner));
    forward();
    EXPECT_TRUE(showsText("第4局"));
    // The first answer went to the replay that was left, so the open one shows the second answer's
    // tiles after one discard.
    EXPECT_THAT(seat(0).GetInHandPukeValueList(), ElementsAre(291));
    EXPECT_THAT(seat(0).discards(), ElementsAre(292));
}

TEST_F(ReplayTest, AnAnswerThatWaitedBehindASlowOneIsNotTakenForLate) {
    for (const int number : {501, 502, 503}) {
        // Each replay but the last is left before the next one opens, which makes three requests
        // wait at once with only the one for 503 on screen.
        if (number > 501) tap(shownPicture(kLeaveReplay));
        handRecord = hand(number, number - 500, {{8, 0}, {kUserId, 0}, {7, 0}});
        open();
    }
    // The first answer takes longer than the time-out; the second comes right after it.
    roomService.send({55, 811}, header);
    // The second request is now past the time-out as well, but only because its answer had to
    // queue behind the first. If it were given up, its tiles 191 and 192 would be taken for the
    // answer to hand 503.
    step(ReplayAnswers::kTimeOut / std::chrono::seconds(1) + 1);
    roomService.send({55, 835});
    header = Payload(444).i32s(116, {191, 192});
    sendHand({});
    header = Payload(444).i32s(116, {291, 292});
    sendHand({});

    EXPECT_TRUE(showsText("第3局"));
    EXPECT_THAT(seat(0).GetInHandPukeValueList(), ElementsAre(291, 292));
}

TEST_F(ReplayTest, AnAnswerThatLostItsEndOrItsLinkIsNotAwaited) {
    // The answer to the left replay stops after its header, or the link closes before it comes.
    for (const bool linkCloses : {false, true}) {
        // Set again in each pass, since the second half of the loop puts another hand and header
        // in their place.
        handRecord = hand(501, 3, {{8, 0}, {kUserId, 0}, {7, 0}});
        header = Payload(444).i32s(116, {191, 192});
        open();
        // In the first pass the old answer gets no further than this header. The next header then
        // has to be taken as the start of a new answer, although no end packet came in between.
        if (!linkCloses) roomService.send({55, 811}, header);
        step(0.2);
        tap(shownPicture(kLeaveReplay));
        // Nothing asked over a closed link can still be answered, so the first answer on the new
        // link belongs to the new replay.
        if (linkCloses) roomService.cut();
        handRecord = hand(502, 4, {{8, 0}, {kUserId, 0}, {7, 0}});
        header = Payload(444).i32s(116, {291, 292});
        open();
        sendHand({move(0, kDiscard, 292)});
        ASSERT_FALSE(shownPicture(kSpinner)) << linkCloses;
        forward();
        EXPECT_THAT(seat(0).GetInHandPukeValueList(), ElementsAre(291)) << linkCloses;
        tap(shownPicture(kLeaveReplay));
    }
}

TEST_F(ReplayTest, ClaimsMoveTheirTilesIntoMelds) {
    open();
    // Chair 1 uses all eleven of its tiles: a chow with 211 and 221, a pung with 113 and 114, a
    // concealed kong of 311 to 314 and a kong on the discard 451. The drawn 112 then turns the
    // pung into a kong.
    sendHand({move(0, kDiscard, 231), move(1, kChow, 231, 0, 221, 211), move(0, kDiscard, 111),
              move(1, kPung, 111, 0, 113, 114), move(1, kKong, 312, 1), move(0, kDiscard, 451), move(1, kKong, 451, 0),
              move(1, kDraw, 112), move(1, kKong, 112, 1)});
    HeardSounds sounds;
    forward();
    EXPECT_THAT(seat(0).discards(), ElementsAre(231));
    EXPECT_THAT(sounds.names, ElementsAre("music/majiang/common/audio_card_click.mp3", testing::_,
                                          "music/majiang/common/audio_card_out.mp3"));
    EXPECT_TRUE(shownPicture("youxichang/ui_ysc_floor_2.png"));
    // The first of the nine steps was played above, so eight are left.
    forward(8);

    using Meld = std::tuple<int, int, std::vector<int>>;
    std::vector<Meld> melds;
    for (const auto& meld : seat(1).melds()) melds.emplace_back(meld.type, meld.concealed, meld.tiles);
    // A meld's tiles are sorted, and the kong made from the pung keeps the pung's place. For kongs
    // the second number is 1 when concealed, 2 when added to a pung and 3 when claimed from a
    // discard.
    EXPECT_THAT(melds, ElementsAre(Meld{1, 0, {211, 221, 231}}, Meld{3, 2, {111, 112, 113, 114}},
                                   Meld{3, 1, {311, 312, 313, 314}}, Meld{3, 3, {451, 452, 453, 454}}));
    EXPECT_THAT(seat(1).GetInHandPukeValueList(), IsEmpty());
    // Each of the three discards was claimed, and a claimed tile must not stay in front of the one
    // who threw it.
    EXPECT_THAT(seat(0).discards(), IsEmpty());
    EXPECT_FALSE(shownPicture("youxichang/menu/ui_gang.png"));
}

TEST_F(ReplayTest, MeldsLieFaceUpWithAConcealedKongsFourthTileFaceDown) {
    roomRecord = room(1, "654321", {{kUserId, 0, kNickname}, {7, 0, "七"}, {8, 0, "八"}, {9, 0, "九"}});
    handRecord = hand(501, 3, {{kUserId, 0}, {7, 0}, {8, 0}, {9, 0}});
    header = Payload(444);
    std::vector<Payload> moves;
    for (int chair = 0; chair < 4; ++chair) {
        // Chair 0 gets the kong 121 to 124 and the pung 221 to 223, chair 3 the kong 151 to 154
        // and the pung 251 to 253, so no two chairs share a tile.
        const int kong = 110 + 10 * (chair + 1), pung = 210 + 10 * (chair + 1);
        header.i32s(116 + 80 * chair, {kong + 1, kong + 2, kong + 3, kong + 4, pung + 1, pung + 2, 311, 321});
        moves.push_back(move(chair, kKong, kong + 1, chair));
    }
    // The pungs come after all the kongs, so in each seat the first meld is the kong and the
    // second the pung.
    for (int chair = 0; chair < 4; ++chair) {
        const int pung = 210 + 10 * (chair + 1), discarder = (chair + 1) % 4;
        moves.push_back(move(discarder, kDiscard, pung + 3));
        moves.push_back(move(chair, kPung, pung + 3, discarder, pung + 1, pung + 2));
    }
    open();
    sendHand(moves);
    forward(std::ssize(moves));
    screenshot("replay_melds");
    // Each meld shows at least one of its faces nearly whole, down the side seats' rows too.
    for (int chair = 0; chair < 4; ++chair) {
        EXPECT_THAT(bestFaceInSight(seat(chair)), testing::Each(testing::Ge(0.75f))) << chair;
    }

    // The bottom and top seats lie face up with a small back on the kong; the side seats keep their side views.
    const std::vector<Vec2> backs = placesOfPicture("youxichang/pai/ui_beimian_dachu.png");
    const std::vector<Vec2> ownKong = placesOfPicture("youxichang/pai/out/ui_t_mjw_2.png");
    ASSERT_EQ(backs.size(), 2u);
    ASSERT_EQ(ownKong.size(), 3u);
    // The fourth tile lies on the middle one of the three faces, raised by 12.
    EXPECT_THAT(backs, testing::Contains(ownKong[1] + Vec2{0, 12}));
    // The picture's number is the tile's tens digit: chair 2 has 141 to 144, hence 4, and chair 1
    // below has 131 to 134, hence 3. Three pictures and not four are expected, as the fourth tile
    // shows its back.
    EXPECT_EQ(placesOfPicture("youxichang/pai/out/ui_t_mjb_4.png").size(), 3u);
    for (const char* side : {"youxichang/pai/right/ui_mjyb_bei.png", "youxichang/pai/left/ui_mjzb_bei.png"}) {
        EXPECT_EQ(placesOfPicture(side).size(), 1u) << side;
    }
    EXPECT_EQ(placesOfPicture("youxichang/pai/right/ui_mjyw_3.png").size(), 3u);
    std::vector<float> scales;
    for (Sprite* sprite : all<Sprite>()) {
        if (sprite->picture().starts_with("youxichang/pai/out/ui_t_mjw_2") ||
            sprite->picture().ends_with("dachu.png")) {
            scales.push_back(sprite->scale().x);
        }
    }
    // The three faces of the user's own kong are drawn at 0.7, the backs of the bottom and the top
    // seat at 0.6.
    EXPECT_THAT(scales, testing::UnorderedElementsAre(0.7f, 0.7f, 0.7f, 0.6f, 0.6f));
}

TEST_F(ReplayTest, UnseenStepsCostNothingAndBadOnesOneTap) {
    open();
    // The two unseen steps pass together with the first discard. The five after it are all bad: a
    // chair nobody sits in, a pung from chair -1, an unknown action, a packet of 43 bytes in place
    // of 44, and an impossible tile. The last 4 + 2 taps are enough for these five and the discard
    // of 112.
    sendHand({move(0, kUnseen), move(0, kUnseen), move(0, kDiscard, 111), move(3, kDiscard, 471),
              move(1, kPung, 111, -1, 113, 114), move(0, 99), move(0, kDiscard, 451).resize(43),
              move(2, kDiscard, INT32_MIN), move(0, kDiscard, 112)});
    tap(shownPicture(kForward));
    forward();  // Too early: the discard is still on its way.
    forward(4);
    EXPECT_THAT(seat(0).discards(), ElementsAre(111));
    EXPECT_THAT(seat(1).melds(), IsEmpty());
    forward(2);
    EXPECT_THAT(seat(0).discards(), ElementsAre(111, 112));
}

TEST_F(ReplayTest, AutomaticPlayTakesAStepASecondAndGoesOnAfterANewLink) {
    const std::vector moves{move(0, kDiscard, 111), move(0, kDiscard, 112), move(0, kDiscard, 231)};
    open();
    // Tapped before the answer is there; playing has to start by itself once the hand arrives.
    tap(shownPicture(kPlay));
    sendHand(moves);
    // Stepping by hand has no effect during automatic play, so no tile may be out yet.
    tap(shownPicture(kForward));
    EXPECT_THAT(seat(0).discards(), IsEmpty());
    // Together with the 0.2 seconds inside sendHand this makes 2.4 seconds, time for two steps but
    // not for a third.
    step(2.2);
    tap(shownPicture(kPause));
    roomService.cut();
    step(3);
    EXPECT_THAT(seat(0).discards(), ElementsAre(111, 112));

    connectRoomService();
    // The whole hand arrives again over the new link. The replay has to keep its place, so the
    // next step adds 231 and does not start over with 111.
    sendHand(moves);
    forward();
    EXPECT_THAT(seat(0).discards(), ElementsAre(111, 112, 231));
}

TEST_F(ReplayTest, ShowsTheWinTheBirdsAndTheEnd) {
    header.i32s(36, {191, 0, 291, 461}).i32s(76, {-1, 461, 462});
    open();
    sendHand({move(1, kWin), move(0, kBirds), move(0, kEnd), move(1, kDiscard, 113)});
    tap(shownPicture(kForward));
    // Looked for right after the tap, while the step is still showing, and only then given its
    // time.
    EXPECT_THAT(placesOfPicture("youxichang/menu/ui_hu.png"), ElementsAre(Vec2{640, 120}));
    step(0.95);
    forward();
    EXPECT_THAT(placesOfPicture("youxichang/pai/zm_wan_9.png"), ElementsAre(Vec2{580, 400}));
    EXPECT_THAT(placesOfPicture("imges/majinag/zhuaNiao/ui_zhuaniao_2.png"), ElementsAre(Vec2{820, 400}));
    forward();
    EXPECT_TRUE(showsText("游戏回放结束!"));
    screenshot("replay_end");
    // The end step also has to clear away the birds.
    EXPECT_FALSE(shownPicture("youxichang/pai/zm_wan_9.png"));

    // Leaving in the middle of an animation is harmless.
    tap(shownPicture(kForward));
    tap(shownPicture(kLeaveReplay));
    // Gives whatever the interrupted animation had still planned the time to run after its screen
    // is gone.
    step(1);
    EXPECT_FALSE(shown<HuifangMJPlayResultLayer>());
}

}  // namespace
