/*
 * Plays whole rooms on the local server, opens their records from the hall and checks that a
 * replay ends with the same tiles as the hand that was played. playRoom collects the final
 * holdings of each hand, and playAndOpenTheRoom keeps them in endings and walks the hall to the
 * room's list of hands. It has to run before expectReplay or handWith, which read endings by hand
 * index. The last test needs no screen and asks the service for the records directly as two
 * players.
 */
#include "engine/ui/TableView.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "lobby/replay/HuiFangMJTable.h"
#include "lobby/replay/HuifangMJPlayResultLayer.h"
#include "tests/lobby/HistoryPackets.h"
#include "tests/support/LocalServerTest.h"
#include "tests/support/RoomPlayer.h"

using namespace localserver;
using history_packets::kForward;
using history_packets::kLeaveReplay;
using history_packets::kPlay;
using history_packets::kReplayIcon;
using history_packets::kSpinner;
using testing::UnorderedElementsAreArray;

namespace {

using Holdings = std::vector<Holding>;

/// The tiles at the end of a hand, with a tile that was won on still where it came from, as a replay leaves it.
Holdings tilesBeforeTheWin(const Hand& hand) {
    Holdings holdings = hand.holdings();
    if (const auto& win = hand.win(); win && !win->selfDrawn()) {
        // Erases every equal value, which is a single tile only because each copy of a face has
        // its own number, such as 111 to 114.
        std::erase(holdings[win->chair].hand, win->tile);
        // If chair 1 wins on chair 0's discard 231, the tile leaves chair 1's hand and goes to the
        // end of chair 0's discards. A tile taken by robbing a kong was not discarded, so it goes
        // back into the giver's hand.
        Holding& giver = holdings[win->fromChair];
        (win->robbedKong ? giver.hand : giver.discards).push_back(win->tile);
    }
    return holdings;
}

/// Plays a whole room and returns how each hand ended.
std::vector<Holdings> playRoom(RoomPlayer& player, int seats, int hands) {
    std::vector<Holdings> endings;
    player.create({32, hands, seats, 4, 2, 0x8, 3});
    while (std::ssize(endings) < hands) {
        player.request({101, 1});
        while (player.isAsked()) player.move();
        // Copied before the next request, one ending per pass, so that endings[i] belongs to the
        // hand at index i of the room's log.
        endings.push_back(tilesBeforeTheWin(*player.room()->hand()));
    }
    return endings;
}

/// The records of rooms played on the local server, opened from the hall.
class PlayedRoomsTest : public LocalServerTest {
protected:
    // at() throws while no room has been logged, so this may be called only after playRoom.
    const RoomLog& loggedRoom() { return server.service<RoomService>().log().rooms().at(0); }

    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void playAndOpenTheRoom(int seats, int hands) {
        ASSERT_NO_FATAL_FAILURE(logIn());
        ASSERT_TRUE(waitUntil([&] { return shown<MaJiangHallLayer>(); }));
        step(1);
        RoomPlayer player(server, serverUser());
        endings = playRoom(player, seats, hands);

        tap("zhanji");
        const std::string title = "房间号: " + loggedRoom().roomNumber;
        ASSERT_TRUE(waitUntil([&] { return showsText(title); }));
        for (const auto& seat : loggedRoom().players) {
            EXPECT_TRUE(showsText(seat.nickname) && showsText(std::to_string(seat.score)));
        }
        tap(placeOf(title));
        ASSERT_TRUE(waitUntil([&] { return shownPicture(kReplayIcon); }));
    }

    void expectReplay(int index, bool automatic, const std::string& picture = "") {
        auto* list = shown<engine::TableView>();
        list->scrollTo(index * 60);
        // Taken after scrolling, so the comparison at the end also demands that the list comes
        // back at the same place.
        const auto before = texts();
        for (const int points : loggedRoom().hands[index].scores) {
            EXPECT_THAT(texts(list->cellAt(index)), testing::Contains(std::to_string(points)));
        }
        tap(all<engine::Sprite>(list->cellAt(index)).at(0));
        ASSERT_TRUE(waitUntil([&] { return !shownPicture(kSpinner); }));
        EXPECT_TRUE(showsText(engine::format("第%d局", index + 1)));

        if (automatic) tap(shownPicture(kPlay));
        // The limit keeps a replay that gets stuck from hanging the test. Automatic play was
        // started by one tap above, while stepping taps forward once in each pass.
        for (int second = 0; second < 400 && !showsText("游戏回放结束!"); ++second) {
            // The birds are gone again by the end of the replay, so their screenshot has to be
            // taken inside the loop.
            if (!picture.empty() && shownPicture("imges/majinag/zhuaNiao/ui_zhuaniao_1.png")) {
                screenshot(picture + "_birds");
            }
            if (!automatic) tap(shownPicture(kForward));
            frame(1);
        }
        if (!picture.empty()) screenshot(picture);
        expectTiles(endings[index]);

        tap(shownPicture(kLeaveReplay));
        EXPECT_EQ(texts(), before);
    }

    void expectTiles(const Holdings& played) {
        const HuiFangMJTable& table = *shown<HuifangMJPlayResultLayer>()->table();
        // Chairs are numbered by their place in played. Hands and the tiles of a meld may come in
        // any order, but discards and melds have to match in sequence.
        for (int chair = 0; const Holding& holding : played) {
            const MJNetChairInfo& seat = *table.GetChairInfoById(chair++);
            EXPECT_THAT(seat.GetInHandPukeValueList(), UnorderedElementsAreArray(holding.hand));
            EXPECT_EQ(seat.discards(), holding.discards);
            // Must stop here on a mismatch, since the loop below uses the same index for both
            // lists.
            ASSERT_EQ(seat.melds().size(), holding.melds.size());
            for (size_t i = 0; i < holding.melds.size(); ++i) {
                EXPECT_THAT(seat.melds()[i].tiles, UnorderedElementsAreArray(holding.melds[i].tiles));
                // Only the value 1 is told apart; the other values of concealed count as the same.
                EXPECT_EQ(seat.melds()[i].concealed == 1, holding.melds[i].concealed == 1);
            }
        }
    }

    /// The first hand in which somebody made that sort of kong; -1 when there was none.
    int handWith(int32_t KongCounts::*sort) {
        const auto found = std::ranges::find_if(endings, [&](const Holdings& holdings) {
            return std::ranges::any_of(holdings, [&](const Holding& holding) { return holding.kongs.*sort > 0; });
        });
        return found == endings.end() ? -1 : found - endings.begin();
    }

    std::vector<Holdings> endings;
};

TEST_F(PlayedRoomsTest, SteppingAndAutomaticPlayReachThePlayedTilesWithEveryKong) {
    ASSERT_NO_FATAL_FAILURE(playAndOpenTheRoom(4, 48));
    screenshot("records_hands_full");
    // The set replays a hand only once when it holds several sorts of kong, and it sorts a missing
    // sort's -1 to the front, so the assertion fails before anything is replayed.
    for (const int index :
         std::set{handWith(&KongCounts::claimed), handWith(&KongCounts::added), handWith(&KongCounts::concealed)}) {
        ASSERT_GE(index, 0) << "this seed no longer deals every sort of kong";
        expectReplay(index, false, "replay_4");
        expectReplay(index, true);
    }
}

TEST_F(PlayedRoomsTest, ReplaysAHandOfThree) {
    ASSERT_NO_FATAL_FAILURE(playAndOpenTheRoom(3, 1));
    expectReplay(0, true, "replay_3");
}

TEST_F(PlayedRoomsTest, ReplaysAHandOfTwo) {
    ASSERT_NO_FATAL_FAILURE(playAndOpenTheRoom(2, 1));
    expectReplay(0, false, "replay_2");
}

TEST_F(PlayedRoomsTest, NobodyIsToldOfAnotherPlayersRoom) {
    RoomPlayer ann(server, "Ann"), bob(server, "Bob");
    playRoom(ann, 2, 1);
    for (RoomPlayer* asker : {&ann, &bob}) {
        // Both askers send Ann's id, so the service has to go by who is connected and not by the
        // id in the request.
        asker->request({55, 705}, Payload::words({ann.user.id, 10, 1, 0}));
        asker->request({55, 741}, Payload::words({ann.user.id, loggedRoom().id}));
        asker->request({55, 791}, Payload::words({ann.user.id, loggedRoom().hands[0].id}));
        for (const uint16_t item : {718, 764, 811}) EXPECT_EQ(asker->count({55, item}), asker == &ann ? 1 : 0) << item;
        // Bob gets the end packets too: a refused request is answered with an empty list and not
        // with silence, which would leave a client waiting.
        for (const uint16_t end : {725, 773, 835}) EXPECT_EQ(asker->count({55, end}), 1) << end;
    }
    EXPECT_EQ(bob.count({55, 823}), 0);
}

}  // namespace
