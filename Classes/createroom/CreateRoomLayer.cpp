/*
 * Leaves a create-room screen for the hall, or covers it with the room-entry layer, which z 20
 * puts above the subclasses' widgets.
 */
#include "createroom/CreateRoomLayer.h"

#include "app/SceneRoutes.h"
#include "room/entry/CEMaJiangRoomLayer.h"

namespace {

constexpr int kRoomEntryZ = 20;

}  // namespace

void CreateRoomLayer::onMenuReturn() {
    routes::openHall(false, false);
}

void CreateRoomLayer::requestRoom(const MJ_Room_Create_Basic_Paras& values) {
    addChild(CEMaJiangRoomLayer::create(values), kRoomEntryZ, kRoomEntryTag);
}
