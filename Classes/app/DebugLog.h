#pragma once

#include "engine/platform/Log.h"

/// The tag of the game's own debug lines: `engine::log::debug(kLogTag, ...)`. No line may carry a secret.
inline constexpr char kLogTag[] = "showmy_infomation";
