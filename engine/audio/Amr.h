#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Speech as the content of an AMR-NB file: "#!AMR\n" and then frames of 20 ms. Any thread may call these.
namespace engine::amr {

/// Samples are 16-bit mono at this rate.
constexpr int kSampleRate = 8000;

/// Mode MR59 without discontinuous transmission: 800 bytes a second. The last frame is filled with silence, and the
/// speech is cut after the last frame that fits `maxBytes`.
std::string encode(std::span<const int16_t> samples, size_t maxBytes = SIZE_MAX);

/// Nothing without the header or with a frame of no known type. A last frame that was cut short is left out.
std::optional<std::vector<int16_t>> decode(std::string_view file);

}  // namespace engine::amr
