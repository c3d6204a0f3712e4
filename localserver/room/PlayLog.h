#pragma once

#include <string>
#include <vector>

#include "localserver/core/Options.h"
#include "localserver/play/Hand.h"

namespace localserver {

/// A hand that was played to its end. Lists are by chair.
struct HandLog {
    int id = 0;      ///< From 1, over all rooms.
    int number = 0;  ///< From 1, within its room.
    Duration dealtAt{};
    int dealer = 0;
    int wildKind = 0;
    std::vector<std::vector<int>> startTiles{};  ///< 13 each; the dealer's fourteenth is the first step.
    std::vector<Step> steps{};
    std::optional<Win> win{};  ///< With the bird tiles. Nothing for a drawn hand.
    std::vector<int> scores{};
};

/// A room that ended after at least one whole hand.
struct RoomLog {
    struct Player {
        uint32_t userId = 0;
        std::string nickname;
        int score = 0;
    };

    int id = 0;  ///< From 1.
    std::string roomNumber{};
    Duration startedAt{};
    std::vector<Player> players{};  ///< By chair.
    std::vector<HandLog> hands{};
};

/// Every room that has ended since the server started, oldest first.
class PlayLog {
public:
    /// Gives the room and its hands their ids.
    void add(RoomLog room) {
        room.id = static_cast<int>(rooms_.size()) + 1;
        for (HandLog& hand : room.hands) hand.id = ++handCount_;
        rooms_.push_back(std::move(room));
    }

    const std::vector<RoomLog>& rooms() const { return rooms_; }

private:
    std::vector<RoomLog> rooms_;
    int handCount_ = 0;
};

}  // namespace localserver
