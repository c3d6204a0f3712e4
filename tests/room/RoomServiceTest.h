#pragma once

#include "tests/support/SignedInTest.h"

class RoomServiceTest : public SignedInTest {
public:
    /// What the room service sends for chair 1 of four in a room of user 100777 that has played 2 of 8 hands.
    void seatPlayer(const std::string& roomNumber) {
        roomService.send({4, 101}, Payload(72).i32s(0, {3, 7, 1}).i32(36, 4));
        roomService.send({55, 48}, Payload(100).i32(0, 100777).text(52, roomNumber));
        roomService.send({55, 261}, Payload::words({8, 2, 0, 0}));
        roomService.send({55, 78});
    }
};
