#pragma once

#include <cstdint>

/// Where a seat is drawn, going round from the local user.
namespace screen_slot {

constexpr int kNone = 0;
constexpr int kBottom = 1;
constexpr int kRight = 2;
constexpr int kTop = 3;
constexpr int kLeft = 4;

/// The slot of the seat `offset` chairs after the local user's. Of three players nobody sits at the top; of two,
/// the opponent does.
constexpr int at(int64_t offset, int chairCount) {
    switch (chairCount) {
        case 4: return offset == 0 ? kBottom : offset == 1 ? kRight : offset == 2 ? kTop : kLeft;
        case 3: return offset == 0 ? kBottom : offset == 1 ? kRight : offset == 2 ? kLeft : kNone;
        case 2: return offset == 0 ? kBottom : kTop;
        default: return kNone;
    }
}

}  // namespace screen_slot
