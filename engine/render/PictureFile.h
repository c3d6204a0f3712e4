#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Surface.h"
#include "engine/scene/Geometry.h"

namespace engine {

/// How many bytes at the start of a PNG file hold its size.
constexpr size_t kPngHeaderSize = 24;

/// The size in pixels that the header of a PNG or JPEG file declares; nothing for any other bytes.
std::optional<Size> declaredPictureSize(std::string_view file);

/// Decodes a PNG or JPEG file that somebody else made. Null when it is neither, damaged or absurdly large. The size is
/// checked first, because a small file can declare gigabytes of pixels.
Surface decodeForeignPicture(std::string_view file);

}  // namespace engine
