#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

/// Notes every effect and piece of music started while it lives, under the name by which it was asked for.
/// `engine::audio::status()` tells the volumes and whether the music is paused.
class HeardSounds {
public:
    HeardSounds() {
        engine::audio::setObserver([this](const std::string& name) { names.push_back(name); });
    }
    ~HeardSounds() { engine::audio::setObserver(nullptr); }

    int count(const std::string& name) const { return static_cast<int>(std::ranges::count(names, name)); }

    std::vector<std::string> names;
};
