#pragma once

// What the room's screens are put together from.

#include <map>

#include "engine/scene/Label.h"
#include "engine/ui/Button.h"

engine::Button* imageButton(const std::string& normal, const std::string& pressed, std::function<void()> onClick);

/// A label whose position is the middle of its left edge.
engine::Label* leftLabel(const std::string& text, float fontSize);
/// Scales a label down when it is wider than `width`: for texts of which no part may be cut off.
engine::Label* shrunkToFit(engine::Label* label, float width);

/// "+12", "0" or "-8".
std::string scoreText(int score);

/// The default head picture ("touxiang") of a player; any sex but 0 is male.
std::string GetTouxiang(int sex);
/// A player's downloaded picture, or else the default one, scaled to a square.
engine::Sprite* headPicture(int userId, int sex, float side);

/// Captures the screen and hands the picture to the platform's share.
void ShareScreenToFriend();

/// The map's value for the key, or an empty one.
template <class Value>
Value valueOrEmpty(const std::map<int, Value>& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? Value{} : found->second;
}
