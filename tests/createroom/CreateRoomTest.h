#pragma once

#include "createroom/CreateRoomLayer.h"
#include "tests/support/SignedInTest.h"

class CreateRoomTest : public SignedInTest {
public:
    /// The 13 values that lie at the end of 55/513.
    using Values = std::vector<int>;

    CreateRoomTest() { connectRoomService(); }

    /// The first eight values, four zeros, and auto-play.
    static Values room(Values firstEight, int autoPlay = 0) {
        firstEight.resize(12);
        firstEight.push_back(autoPlay);
        return firstEight;
    }

    /// What the room service has been asked for since the last call; empty when nothing.
    Values requested() {
        const std::optional<Payload> request = roomService.take({55, 513});
        Values values;
        for (size_t offset = 156; request && offset < request->size(); offset += 4) {
            values.push_back(request->i32At(offset));
        }
        return values;
    }

    /// Takes the room-entry layer away, as it goes by itself after a refusal.
    void uncover() { shown<CreateRoomLayer>()->removeChildByTag(CreateRoomLayer::kRoomEntryTag); }
};
