/*
 * Builds by hand the payloads in which the room service describes a past room, a past hand and one
 * step of a hand. room and hand write into fixed-size buffers at explicit byte offsets, while step
 * lists eleven words in order. The picture paths at the end let tests find the replay's buttons
 * and the spinner on screen.
 */
#pragma once

#include "tests/support/Payload.h"

/// The room service's records of past play, written out by hand.
namespace history_packets {

struct Player {
    int64_t id;
    int points;
    std::string name{};
};

inline Payload room(int id, const std::string& number, const std::vector<Player>& players) {
    Payload payload = Payload(332).i32s(0, {id, 20240309, 93005}).text(12, number).i32(88, players.size());
    // Entries are 60 bytes apart from byte 92, so 332 bytes hold exactly four (92 + 4 * 60).
    for (size_t at = 92; const Player& player : players) {
        payload.i32s(at, {player.id, player.points}).text(at + 8, player.name);
        at += 60;
    }
    return payload;
}

inline Payload hand(int id, int number, const std::vector<Player>& chairs) {
    Payload payload = Payload(68).i32s(0, {id, 0, number, std::ssize(chairs), 0, 20241231, 235901});
    for (size_t chair = 0; chair < chairs.size(); ++chair) {
        // Ids start at byte 28 and points at 44, which leaves room for four chairs; a fifth id
        // would land on chair 0's points.
        payload.i32(28 + 4 * chair, chairs[chair].id).i32(44 + 4 * chair, chairs[chair].points);
    }
    return payload;
}

inline Payload step(int chair, int action, int tile = 0, int fromChair = 0, int second = 0, int third = 0) {
    // On the wire fromChair comes before tile, the reverse of the parameters.
    return Payload::words({0, 0, 0, chair, action, fromChair, tile, 0, 0, second, third});
}

constexpr const char* kReplayIcon = "imges/majinag/replay/ui_zhanji_6.png";
constexpr const char* kPlay = "imges/majinag/replay/ui_jindutiao_7.png";
constexpr const char* kPause = "imges/majinag/replay/ui_jindutiao_4.png";
constexpr const char* kForward = "imges/majinag/replay/ui_jindutiao_9.png";
constexpr const char* kLeaveReplay = "youxichang/btn_fanhui_1.png";
constexpr const char* kSpinner = "imges/jiaozaiquan.png";

}  // namespace history_packets
