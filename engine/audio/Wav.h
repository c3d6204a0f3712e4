#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// 16-bit mono samples as the content of a WAV file.
namespace engine::wav {

std::string encode(std::span<const int16_t> samples, int sampleRate);
/// Nothing unless the file is 16-bit mono at `sampleRate`.
std::optional<std::vector<int16_t>> decode(std::string_view file, int sampleRate);

}  // namespace engine::wav
