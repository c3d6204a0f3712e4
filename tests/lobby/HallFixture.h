#pragma once

#include "lobby/hall/MaJiangHallLayer.h"
#include "tests/support/SignedInTest.h"

/// A signed-in player in the hall, whose pump is running.
class HallFixture : public SignedInTest {
protected:
    HallFixture() { arrive(); }

    void arrive(bool reEnterRoom = false, bool restartMusic = false) {
        run(MaJiangHallLayer::scene(reEnterRoom, restartMusic));
        step(1.1);
    }
    /// Has the hall server send a packet, and waits for the pump.
    void tell(CMD_Command command, const Payload& payload = Payload()) {
        hall.send(command, payload);
        step(0.25);
    }
    void tellPromoterState(int boundId, int needInput) { tell({54, 1319}, Payload(32).i32s(4, {boundId, needInput})); }
    void typeDigits(const std::string& digits) {
        for (const char digit : digits) tap(std::string("Button_") + digit);
    }
    void pressBack() {
        press(engine::Key::Back);
        step(0.05);
    }
};
