/*
 * Checks the two record screens, the list of past rooms and the list of one room's hands, against
 * handmade packets. open shows the rooms screen, sendRooms and sendHands answer its requests
 * through sendList, and openHands goes from the first screen to the second by tapping a room. That
 * tap needs the rooms to have been sent, since it looks for the room's number on screen. The tests
 * feed short packets, odd counts and lost connections, then read the rows and the requests that
 * went out.
 */
#include "lobby/hall/MaJiangHallLayer.h"
#include "lobby/records/SRMJZhanjiCellLayer.h"
#include "lobby/records/SRMJZhanjiLayer.h"
#include "tests/lobby/HistoryPackets.h"
#include "tests/support/SignedInTest.h"

using namespace engine;
using namespace history_packets;
using testing::ElementsAre;

namespace {

class RecordsTest : public SignedInTest {
protected:
    // Chosen for their edge cases: an id above the signed 32-bit range, a very long name, and
    // negative and zero points. Their order is also the order of the columns, which the tests rely
    // on.
    const std::vector<Player> players{
        {kUserId, 36, kNickname}, {0xF0000002, -12, "一个名字特别特别长的朋友"}, {3, -24, "阿珍"}, {4, 0, "Bob"}};

    void open() {
        run(SRMJZhanjiLayer::scence());
        step(1.1);
    }

    // An answer is a begin packet, its items and an end packet; the short step afterwards lets the
    // client take them in.
    void sendList(uint16_t begin, uint16_t item, uint16_t end, const std::vector<Payload>& items) {
        roomService.send({55, begin});
        for (const Payload& payload : items) roomService.send({55, item}, payload);
        roomService.send({55, end});
        step(0.2);
    }
    void sendRooms(const std::vector<Payload>& rooms) { sendList(711, 718, 725, rooms); }
    void sendHands(const std::vector<Payload>& hands) { sendList(755, 764, 773, hands); }

    void openHands() {
        open();
        sendRooms({room(41, "111111", {}), room(42, "654321", players)});
        tap(placeOf("房间号: 654321"));
    }

    TableCell* row(int index) { return shown<TableView>()->cellAt(index); }

    /// Each of the players' names under `root` ends before the next one starts.
    void expectNamesApart(Node* root) {
        // Collected in the order of players, which must also be the order from left to right for
        // the comparison of neighbours to make sense.
        std::vector<Rect> drawn;
        for (const Player& player : players) {
            const auto labels = all<Label>(root);
            const auto name = std::ranges::find(labels, player.name, &Label::text);
            ASSERT_NE(name, labels.end()) << player.name;
            drawn.push_back((*name)->boundsOnScreen());
        }
        for (size_t column = 1; column < drawn.size(); ++column) {
            EXPECT_LT(drawn[column - 1].right(), drawn[column].origin.x) << players[column - 1].name << " runs on";
        }
    }
};

TEST_F(RecordsTest, AsksOnceConnectedAndListsTheRoomsAsTheyCame) {
    open();
    EXPECT_THAT(roomService.received({55, 705}), testing::Contains(Payload::words({kUserId, 10, 1, 0})));
    EXPECT_TRUE(showsText("正在查询战绩......"));

    sendRooms({});
    EXPECT_TRUE(showsText("暂时没有战绩数据,快去和好友一起玩吧"));
    screenshot("records_empty");

    // The count of 99 is cut to the four entries that exist, and -1 counts as none. The room with
    // 331 bytes is one byte short and is dropped, so room 200200 moves up to row 1.
    sendRooms({room(9, "654321", players).i32(88, 99), room(8, "999999", players).resize(331),
               room(7, "200200", {players[2], players[0]}), room(6, "100100", players).i32(88, -1)});
    EXPECT_FALSE(showsText("暂时没有战绩数据,快去和好友一起玩吧"));
    // The time travels as the number 93005, without its leading zero, and has to be shown as
    // 09:30:05. The players keep the order of the record.
    EXPECT_THAT(texts(row(1)), ElementsAre("2", "房间号: 200200", "用户名：", "积    分：",
                                           "对战时间: 2024-03-09 09:30:05", "阿珍", "-24", kNickname, "36"));
    // A row has five texts of its own and two for each player, so four players make 13 and none
    // leaves 5.
    EXPECT_EQ(texts(row(0)).size(), 5 + 2 * 4);
    EXPECT_EQ(texts(row(2)).size(), 5);
    screenshot("records_full");
    expectNamesApart(row(0));
}

TEST_F(RecordsTest, ALostConnectionMattersOnlyBeforeTheList) {
    open();
    roomService.cut();
    step(0.2);
    EXPECT_TRUE(showsText("服务器连接失败,请稍后再试"));

    roomService.forgetPackets();
    connectRoomService();
    step(0.2);
    sendRooms({room(1, "654321", players)});
    const auto list = texts();
    roomService.cut();
    step(0.2);
    // Once the list has arrived, a lost connection must not put the failure message over it.
    EXPECT_EQ(texts(), list);
    EXPECT_TRUE(showsText("房间号: 654321"));
}

TEST_F(RecordsTest, RowsOfAListThatIsBeingSentAgainAreBlankAndDead) {
    open();
    // Eight rooms are enough to make the list scroll.
    sendRooms(std::vector(8, room(1, "654321", players)));
    // A begin packet without its end: the old rooms are gone and the new ones are not there yet.
    // The drag then brings up rows that have nothing to show but their fixed labels.
    roomService.send({55, 711});
    step(0.2);
    drag({700, 100}, {700, 600});
    step(2);
    EXPECT_THAT(texts(shown<TableView>()->cellUnder({700, 100})), ElementsAre("用户名：", "积    分："));
    tap(Vec2{700, 100});
    EXPECT_FALSE(shown<SRMJZhanjiCellLayer>());
}

TEST_F(RecordsTest, TheButtonAndTheKeyReturnToTheHall) {
    open();
    tap("Button_back");
    EXPECT_TRUE(shown<MaJiangHallLayer>());
    open();
    press(Key::Back);
    EXPECT_TRUE(shown<MaJiangHallLayer>());
}

TEST_F(RecordsTest, HandsShowEachPlayersPointsInTheirColumn) {
    openHands();
    EXPECT_THAT(roomService.received({55, 741}), ElementsAre(Payload::words({kUserId, 42})));
    EXPECT_TRUE(shownPicture(kSpinner));

    // Points go to the column of the player with that id, not to the chair's place: 0xF0000002 is
    // the second player and 4 the fourth. Id 777 is not in the room, so its 55 appears nowhere.
    // The record of 67 bytes is dropped for being one byte short, the count of 1000 is cut to four
    // chairs, and -5 counts as none.
    sendHands({hand(501, 1, {{4, 17}, {777, 55}, {0xF0000002, -17}}), hand(0, 0, players).resize(67),
               hand(502, 2, players).i32(12, 1000), hand(503, 3, players).i32(12, -5)});
    EXPECT_FALSE(shownPicture(kSpinner));
    EXPECT_THAT(texts(row(0)), ElementsAre("1", "2024-12-31 23:59:01", "-17", "17"));
    EXPECT_EQ(placeOf("-17").x, 54 + 584);
    EXPECT_EQ(placeOf("17").x, 54 + 925);
    EXPECT_EQ(texts(row(1)).size(), 2 + 4);
    EXPECT_EQ(texts(row(2)).size(), 2);
    // Three hands still make a list of seven rows, the rest of them blank, so row 6 exists without
    // texts and row 7 does not exist.
    EXPECT_THAT(texts(row(6)), testing::IsEmpty());
    EXPECT_FALSE(row(7));
    screenshot("records_hands");
    expectNamesApart(shown<SRMJZhanjiCellLayer>());

    // Only the icon of a filled row opens a replay.
    const auto icons = placesOfPicture(kReplayIcon);
    ASSERT_EQ(icons.size(), 3);
    // The first tap lands in a filled row but beside its icon, the second one row height of 60
    // below the last filled row.
    tap(icons[1] - Vec2{200, 0});
    tap(icons[2] - Vec2{0, 60});
    EXPECT_EQ(roomService.count({55, 791}), 0);
    tap(icons[1]);
    // The second icon belongs to hand 502, because the short record between it and 501 took no
    // row.
    EXPECT_THAT(roomService.received({55, 791}), ElementsAre(Payload::words({kUserId, 502})));
}

TEST_F(RecordsTest, HandsCanBeSharedAndLeftAfterTheConnectionFailed) {
    openHands();
    roomService.cut();
    step(0.2);
    EXPECT_TRUE(showsText("服务器连接失败!"));
    step(2);
    screenshot("records_no_hands");

    tap(shownPicture("imges/majinag/replay/ui_zhanji_5.png"));
    frame();
    EXPECT_EQ(java.callsTo("JNIShareImageWXRequest").size(), 1);

    tap(shownPicture("imges/majinag/replay/ui_cj_back_1.png"));
    EXPECT_FALSE(shown<SRMJZhanjiCellLayer>());

    // Opening them again connects again.
    roomService.forgetPackets();
    tap(placeOf("房间号: 111111"));
    step(0.4);
    EXPECT_THAT(roomService.received({55, 741}), testing::Contains(Payload::words({kUserId, 41})));
    // The rooms screen underneath asks for its list again on the new connection, and does so just
    // once.
    EXPECT_EQ(roomService.count({55, 705}), 1);
}

}  // namespace
