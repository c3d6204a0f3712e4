#pragma once

/// Where a seat is drawn, going round from the local user.
namespace screen_slot {
constexpr int kNone = 0;
constexpr int kBottom = 1;
constexpr int kRight = 2;
constexpr int kTop = 3;
constexpr int kLeft = 4;
}  // namespace screen_slot
