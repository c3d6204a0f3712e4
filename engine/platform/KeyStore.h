#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Protects secrets at rest with a random key, made on first use in an owner-only file of the writable folder and read
/// once. Opening gives nothing for anything that was altered, cut short or sealed with another key. Sealing fails
/// while the key cannot be kept. Engine thread only.
namespace engine::keystore {

/// Any bytes in, printable text out: fit for a file or the settings store.
std::optional<std::string> seal(std::string_view secret);
std::optional<std::string> open(std::string_view sealed);

/// What a sealed field spends on authentication: a field of 50 bytes holds a text of 34.
constexpr size_t kFieldOverhead = 16;

/// Fills the whole of a record's binary field, which must be longer than `kFieldOverhead`. False, and a zeroed field,
/// when the text does not fit or cannot be sealed.
bool sealField(std::string_view text, std::span<uint8_t> field);
std::optional<std::string> openField(std::span<const uint8_t> field);

}  // namespace engine::keystore
