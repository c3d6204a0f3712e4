/*
 * Plays the room service's side of a table with packets written by byte offset. They take one of
 * two ways: `receiveEarly` gives them to the registry directly, before the scene exists, and
 * `receive` sends them over the connection and pumps. `describeTable` serves both through its
 * sink. Helpers that wait step the clock through the animations. What the hand shows is read back
 * from the sprites on the screen, not from the model.
 */
#include "tests/support/TableTest.h"

#include "app/SceneRoutes.h"
#include "mahjong/model/MJNetGamePlayLogic.h"
#include "net/NetWorkEventData.h"

using namespace engine;

namespace {

MJNetGamePlayLogic& registry() {
    return *MJNetGamePlayLogic::GetInstance();
}

}  // namespace

std::string TableTest::nicknameAt(int chair) {
    return std::array{"阿珍", kNickname, "小美", "老陈"}.at(chair);
}

void TableTest::describeTable(bool started, const Sink& sink) {
    sink({4, 101}, Payload(72).i32s(0, {kRoomIndex, tableId, kOwn}).u8(20, started).i32(36, chairs));
    for (int chair = 0; chair < seated; ++chair) {
        Payload user = Payload(208).i32(0, kRoomIndex).u16(4, tableId).u16(6, chair).u8(8, started ? 5 : 2);
        sink({4, 102}, user.i32(12, userAt(chair)).text(88, nicknameAt(chair)).u8(168, chair % 2).u8(188, 10));
    }
    sink({4, 155}, Payload(76).i32s(20, {4, ruleSet, 8, chairs, 2, 2}));
}

void TableTest::takeSeat() {
    // The id has to be set first, because `receiveEarly` puts it on each packet.
    connectionId_ = connectRoomService();
    describeTable(false, [this](CMD_Command command, ByteView payload) { receiveEarly(command, payload); });
    registry().SetDevuvRoomBasicInfo(creator, kRoomNumber);
    registry().SetReadedDevuvChangeTableGameplayCountInfo(8, handsPlayed);
}

void TableTest::receiveEarly(CMD_Command command, ByteView payload) {
    const NetWorkEventData event(TCP_EVENT_READ, connectionId_, command, payload);
    command.main == 4 ? registry().OnGameTableInfo(event) : registry().OnGamePlayInfo(event);
}

void TableTest::openTable() {
    // Id 0 means that the test has not taken the seat itself; otherwise the table would be
    // described a second time.
    if (connectionId_ == 0) takeSeat();
    roomService.forgetPackets();
    routes::openTable(roomService.host(), roomService.port(), kRoomNumber);
    step(1.1);
}

void TableTest::openAndDeal(int wildKind) {
    openTable();
    receiveDeal(kReadyHand, kLeft, wildKind);
    step(6.5);
    // The deal's own sounds are dropped, so tests hear only what comes after.
    sounds.names.clear();
}

void TableTest::receive(CMD_Command command, ByteView payload) {
    roomService.send(command, payload);
    pump();
}

void TableTest::receiveReentry(const Words& hand) {
    describeTable(!hand.empty(), [this](CMD_Command command, ByteView payload) { receive(command, payload); });
    receive({55, 261}, Payload(16).i32s(0, {8, handsPlayed}));
    // Without a hand the table is described as not started, and there is no snapshot to send.
    if (hand.empty()) return;
    Payload snapshot = Payload(188).i32s(8, {kLeft, kOwn}).i32s(24, {13, 14, 13, 13}).i32s(52, {kOwn, 1});
    receive({77, 93}, snapshot.i32(108, hand.size()).i32s(112, hand));
    receive({77, 98});
}

void TableTest::receiveDeal(const Words& hand, int dealer, int wildKind) {
    Payload deal = Payload(156).i32s(0, {kRoomIndex, tableId, 0, dealer, dealer, dealer == kOwn, 0, dealer, wildKind});
    // Hand sizes for chairs 0 to 3 stand at 56, 60, 64 and 68; the dealer's 13 becomes 14, so
    // dealer 1 writes at 60.
    deal.i32s(52, {chairs, 13, 13, 13, 13}).i32(56 + 4 * dealer, 14).i32(72, hand.size()).i32s(76, hand);
    receive({77, 80}, deal);
    receive({77, 1045}, Payload(20).i32(0, 83));
    // Counts the hand before reporting it: with `handsPlayed` at 0 the first deal sends 1.
    receive({55, 261}, Payload(16).i32s(0, {8, ++handsPlayed}));
}

void TableTest::receiveTurn(int chair, int mask, int fromChair, int offerKind, int tile) {
    receive({77, 1063}, Payload(72).i32s(0, {chair, chair, mask}).i32s(36, {fromChair, offerKind, tile}));
}

void TableTest::receiveDiscard(int chair, int tile, int handSize) {
    receive({77, 1011}, Payload(32).i32s(4, {chair, tile, 0, handSize}));
}

void TableTest::drawTile(int tile, int mask) {
    receive({77, 1034}, Payload(20).i32s(0, {kOwn, tile}));
    receiveTurn(kOwn, mask, kOwn, 8, tile);
    step(1);
}

void TableTest::offerDiscard(int chair, int tile, int mask) {
    receiveDiscard(chair, tile);
    receiveTurn(kOwn, mask, chair, 0, tile);
    step(1.1);
}

MJNetTableInfo& TableTest::table() {
    return *registry().GetEnteredNetTable();
}

bool TableTest::hasLeft() {
    return !registry().FindNetTable(kRoomIndex, tableId, false);
}

std::map<float, int> TableTest::handKindsByX() {
    using Tile = MJNetTablePersonPukePai;
    // Keyed by x, so iterating goes from left to right; of matching sprites at the same x the one
    // drawn last counts.
    std::map<float, int> kinds;
    for (Sprite* sprite : all<Sprite>()) {
        const Vec2 middle = sprite->boundsOnScreen().middle();
        if (middle.y > 125) continue;
        for (const int kind : tiles::kKinds) {
            if (sprite->picture() == Tile::GetPukePaiSpriteImg(tiles::idOf(kind), Tile::kStanding))
                kinds[middle.x] = kind;
        }
    }
    return kinds;
}

std::vector<int> TableTest::shownHand() {
    std::vector<int> kinds;
    for (const auto& [x, kind] : handKindsByX()) kinds.push_back(kind);
    return kinds;
}

Vec2 TableTest::handTile(int kind) {
    Vec2 place;
    for (const auto& [x, shownKind] : handKindsByX()) {
        // No break: later entries lie further right, so the last match is the rightmost tile.
        if (shownKind == kind) place = {x, 60};
    }
    EXPECT_NE(place, Vec2{}) << "the hand does not show " << kind;
    return place;
}

void TableTest::discard(int kind) {
    const Vec2 place = handTile(kind);
    // Both taps use the place found before the tile rises, which it must still cover then.
    tap(place);
    tap(place);
}
