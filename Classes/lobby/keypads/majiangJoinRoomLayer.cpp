#include "lobby/keypads/majiangJoinRoomLayer.h"

#include "app/VisibleRect.h"
#include "room/entry/EnterMajiangRoomLayer.h"

using namespace engine;

namespace {

constexpr size_t kRoomNumberDigits = 6;
constexpr int kRoomEntryZ = 20;
constexpr int kRoomEntryTag = 1;

}  // namespace

majiangJoinRoomLayer* majiangJoinRoomLayer::create() {
    return make<majiangJoinRoomLayer>();
}

majiangJoinRoomLayer::majiangJoinRoomLayer() : NumberKeypad(kRoomNumberDigits) {
    initLayer("joinroom.csb");
}

Vec2 majiangJoinRoomLayer::placeOfDigit(int index, int /*count*/) const {
    return {482 + 70 * index, VisibleRect::center().y + 160};
}

void majiangJoinRoomLayer::JoinRoom(const std::string& roomNumber) {
    addChild(EnterMajiangRoomLayer::create(roomNumber), kRoomEntryZ, kRoomEntryTag);
}

void majiangJoinRoomLayer::onKeyReleased(Key key) {
    // The room-entry layer has heard the key first, and is gone unless it has a seat. The keypad stays under a held
    // seat: closing it would take the join layer along and leave a seated player stranded in the hall.
    if (!childByTag(kRoomEntryTag)) NumberKeypad::onKeyReleased(key);
}
