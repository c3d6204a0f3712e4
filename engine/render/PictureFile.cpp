/*
 * Finds a picture's size in its header bytes and decodes the file with SDL_image only when that
 * size is within the limits.
 */
#include "engine/render/PictureFile.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kLongestSide = 8192;
constexpr float kMostPixels = 4096 * 4096;

uint32_t bigEndian(std::string_view file, size_t offset, size_t width) {
    uint32_t number = 0;
    // The bytes 01 02 give 1 * 256 + 2 = 258.
    for (const uint8_t byte : file.substr(offset, width)) number = number << 8 | byte;
    return number;
}

std::optional<Size> pngSize(std::string_view file) {
    // The 8-byte signature and a 4-byte length come before the chunk's name at 12; width and
    // height follow it.
    if (file.size() < kPngHeaderSize || file.substr(12, 4) != "IHDR") return std::nullopt;
    return Size{bigEndian(file, 16, 4), bigEndian(file, 20, 4)};
}

/// Walks the segments up to the first frame header. Each is a marker, a length and the rest of that length.
std::optional<Size> jpegSize(std::string_view file) {
    // Marker 2, length 2, precision 1, height 2 and width 2 bytes.
    constexpr size_t kFrameHeaderSize = 9;
    constexpr uint32_t kPadding = 0xFFFF;
    for (size_t at = 2; at + kFrameHeaderSize <= file.size();) {
        const uint32_t marker = bigEndian(file, at, 2);
        const bool hasLength = marker >= 0xFFC0 && (marker < 0xFFD0 || marker > 0xFFD9);
        // FFC4 and FFCC lie in the frame range but introduce coding tables.
        const bool isFrame = marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFCC;
        if (!hasLength) break;
        if (isFrame) return Size{bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2)};
        // A length counts its own two bytes but not the marker, so a length of 16 moves on by 18.
        // Padding moves by one byte.
        at += marker == kPadding ? 1 : 2 + bigEndian(file, at + 2, 2);
    }
    return std::nullopt;
}

bool isAbsurd(Size size) {
    const float pixels = size.width * size.height;
    // Both limits matter: 8192 by 2048 just passes, while 8192 by 8192 has four times too many
    // pixels.
    return pixels < 1 || pixels > kMostPixels || std::max(size.width, size.height) > kLongestSide;
}

}  // namespace

std::optional<Size> declaredPictureSize(std::string_view file) {
    if (file.starts_with("\x89PNG")) return pngSize(file);
    return file.starts_with("\xFF\xD8") ? jpegSize(file) : std::nullopt;
}

Surface decodeForeignPicture(std::string_view file) {
    if (isAbsurd(declaredPictureSize(file).value_or(Size{}))) return nullptr;
    // SDL_TRUE has the loader close the stream, also on failure.
    return adoptSurface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
}

}  // namespace engine
