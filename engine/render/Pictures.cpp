/*
 * Builds textures from picture files and from other textures. Each is given a size at once and a
 * painter that produces pixels later, at whatever resolution is asked for. The painters of masked
 * and stretched pictures call paint on the textures they hold, so these can be nested. What a
 * painter needs is captured by value, since it outlives the function that made it.
 */
#include "engine/render/Pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Texture.h"

namespace engine::pictures {
namespace {

constexpr float kResourcePixelsPerPoint = 2;
constexpr float kLongestSide = 8192;

/// Reads the header alone, so that a picture is not decoded before it is drawn.
std::optional<Size> pngSize(const std::string& path) {
    // Starts as zeros, so a file that is absent or too short leaves bytes in which no PNG size is
    // found.
    std::string header(kPngHeaderSize, '\0');
    std::ifstream(path, std::ios::binary).read(header.data(), std::ssize(header));
    return declaredPictureSize(header);
}

/// The borders of the three slices of one side.
std::array<int, 4> slices(int length, int corner) {
    // A length of 100 with corners of 20 gives 0, 20, 80, 100. A length of 30 cuts the corner to
    // 15 and gives 0, 15, 15, 30, with an empty middle.
    corner = std::min(corner, length / 2);
    return {0, corner, length - corner, length};
}

}  // namespace

std::shared_ptr<Texture> resource(const std::string& name) {
    return Texture::cached(name, [&]() -> std::shared_ptr<Texture> {
        const std::string path = files::find(name);
        const std::optional<Size> pixels = pngSize(path);
        if (!pixels) {
            log::missing("picture", name);
            return nullptr;
        }
        // A picture 200 pixels wide is shown 100 points wide.
        const Size size{pixels->width / kResourcePixelsPerPoint, pixels->height / kResourcePixelsPerPoint};
        return std::make_shared<Texture>(size, [path](int width, int height) {
            // Decoded afresh on each painting. A file whose header was readable but whose pixels
            // are not is shown blank.
            Surface source(IMG_Load(path.c_str()));
            return source ? resampled(std::move(source), width, height) : blankSurface(width, height);
        });
    });
}

std::shared_ptr<Texture> file(const std::string& fullPath) {
    // Kept decoded, since the file may be replaced or deleted while the picture is shown.
    const std::shared_ptr<SDL_Surface> source = decodeForeignPicture(files::read(fullPath).value_or(""));
    // An unreadable file arrives here as an empty string, which has no signature and so decodes to
    // null.
    if (!source) return nullptr;
    // One unit for each pixel, unlike a resource.
    return std::make_shared<Texture>(Size{source->w, source->h},
                                     [source](int width, int height) { return resampled(*source, width, height); });
}

std::shared_ptr<Texture> masked(std::shared_ptr<Texture> picture, std::shared_ptr<Texture> mask) {
    return std::make_shared<Texture>(mask->size(), [picture, mask](int width, int height) {
        const Size size = picture->size();
        // The larger ratio makes the picture cover the mask on both sides. A 200 by 100 picture
        // for a 50 by 50 result takes 0.5, not 0.25, and is painted 100 by 50.
        const float scale = std::max(width / size.width, height / size.height);
        // Rounding up avoids an uncovered line at the edge, and the cap keeps a very long, thin
        // picture from asking for a huge surface.
        const Surface whole = picture->paint(std::min(std::ceil(size.width * scale), kLongestSide),
                                             std::min(std::ceil(size.height * scale), kLongestSide));
        Surface result = blankSurface(width, height);
        // The offset is negative where the picture is larger, which crops both sides alike: (50 -
        // 100) / 2 = -25.
        paste(*whole, *result, (width - whole->w) / 2, (height - whole->h) / 2);
        multiplyAlpha(*result, *mask->paint(width, height));
        return result;
    });
}

std::shared_ptr<Texture> stretched(std::shared_ptr<Texture> picture, Size size, Size corner) {
    return std::make_shared<Texture>(size, [=](int width, int height) {
        // Pixels for each unit, taken per axis. The source is painted at this density, so its
        // corners can be copied without scaling.
        const Vec2 density{width / size.width, height / size.height};
        const Surface source = picture->paint(std::lround(picture->size().width * density.x),
                                              std::lround(picture->size().height * density.y));
        // The source keeps at least one pixel between its corners to stretch.
        const int cornerWidth = std::min<int>(corner.width * density.x, (source->w - 1) / 2);
        const int cornerHeight = std::min<int>(corner.height * density.y, (source->h - 1) / 2);
        // The same corner sizes cut both source and result. With a source of 40, a width of 100
        // and corners of 12, the cuts are 0, 12, 28, 40 and 0, 12, 88, 100: only the middle grows,
        // from 16 to 76.
        const auto fromX = slices(source->w, cornerWidth), fromY = slices(source->h, cornerHeight);
        const auto toX = slices(width, cornerWidth), toY = slices(height, cornerHeight);

        Surface result = blankSurface(width, height);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const SDL_Rect part{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                                    fromY[row + 1] - fromY[row]};
                const int partWidth = toX[column + 1] - toX[column], partHeight = toY[row + 1] - toY[row];
                // A result no longer than its two corners, such as 24 with corners of 12, has no
                // middle to fill.
                if (partWidth == 0 || partHeight == 0) continue;
                paste(*resampled(*source, partWidth, partHeight, &part), *result, toX[column], toY[row]);
            }
        }
        return result;
    });
}

}  // namespace engine::pictures
