#pragma once

#include "engine/scene/Layer.h"
#include "mahjong/records/RoomOptionRecords.h"

/// The two ways out of every create-room screen: back to the hall, or on into a new room.
class CreateRoomLayer : public engine::Layer {
public:
    static constexpr int kRoomEntryTag = 129;

    /// Also while the room-entry layer covers the screen.
    void onKeyReleased(engine::Key) override { onMenuReturn(); }

protected:
    CreateRoomLayer() { setKeysEnabled(true); }

    void onMenuReturn();
    /// Covers the screen with the layer that asks for the room. That layer reports a failure and then goes.
    void requestRoom(const MJ_Room_Create_Basic_Paras& values);
};
