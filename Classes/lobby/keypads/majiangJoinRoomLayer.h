#pragma once

#include "lobby/keypads/NumberKeypad.h"

/// The keypad for a friend's room number. The sixth digit joins the room.
class majiangJoinRoomLayer : public NumberKeypad {
public:
    static majiangJoinRoomLayer* create();
    majiangJoinRoomLayer();

    /// Closes the keypad, unless the player has a seat already and is about to be led to it.
    void onKeyReleased(engine::Key key) override;

private:
    engine::Vec2 placeOfDigit(int index, int count) const override;
    void onFilled() override { JoinRoom(typedNumber()); }
    void JoinRoom(const std::string& roomNumber);
};
