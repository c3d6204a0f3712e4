#include "engine/render/Surface.h"

#include <algorithm>
#include <new>
#include <span>

namespace engine {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

struct Pixel {
    uint8_t b, g, r, a;
};

std::span<Pixel> pixelsOf(SDL_Surface& surface) {
    return {static_cast<Pixel*>(surface.pixels), static_cast<size_t>(surface.w) * surface.h};
}

/// As SDL does for its own order of the colours, for any order with alpha last.
void premultiply(SDL_Surface& surface) {
    for (Pixel& p : pixelsOf(surface)) {
        if (p.a == 255) continue;
        for (uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = *channel * p.a / 255;
    }
}

void unpremultiply(SDL_Surface& surface) {
    for (Pixel& p : pixelsOf(surface)) {
        if (p.a == 0 || p.a == 255) continue;
        for (uint8_t* channel : {&p.r, &p.g, &p.b}) *channel = std::min(255, *channel * 255 / p.a);
    }
}

}  // namespace

Surface blankSurface(int width, int height) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kFormat));
    if (!surface) throw std::bad_alloc();
    return surface;
}

Surface adoptSurface(SDL_Surface* surface) {
    Surface owned(surface);
    if (!owned || (owned->format->format == kFormat && owned->pitch == owned->w * 4)) return owned;
    return Surface(SDL_ConvertSurfaceFormat(surface, kFormat, 0));
}

Surface resampled(SDL_Surface& source, int width, int height, const SDL_Rect* part) {
    const SDL_Rect area = part ? *part : SDL_Rect{0, 0, source.w, source.h};
    Surface copy = blankSurface(area.w, area.h);
    paste(source, *copy, -area.x, -area.y);
    return resampled(std::move(copy), width, height);
}

Surface resampled(Surface source, int width, int height) {
    // A decoder's own order of the colours is kept until the picture is small, since converting a big one first
    // would hold two copies of it at once.
    const bool alphaLast = source && SDL_ISPIXELFORMAT_ALPHA(source->format->format) &&
                           source->format->BytesPerPixel == 4 && source->format->Amask == 0xff000000u &&
                           source->pitch == source->w * 4;
    Surface result = alphaLast ? std::move(source) : adoptSurface(source.release());
    if (!result) return nullptr;
    const Uint32 format = result->format->format;
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (result->w != width || result->h != height) {
        // Filtering straight alpha would pull the colour of unseen pixels into the edges.
        const bool opaque = isOpaque(*result);
        if (!opaque) premultiply(*result);
        // The filter reads two pixels each way, so a bigger reduction goes by halves.
        while (result->w != width || result->h != height) {
            Surface next(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, (result->w + 1) / 2),
                                                        std::max(height, (result->h + 1) / 2), 32, format));
            if (!next) throw std::bad_alloc();
            SDL_SoftStretchLinear(result.get(), nullptr, next.get(), nullptr);
            result = std::move(next);
        }
        if (!opaque) unpremultiply(*result);
    }
    return adoptSurface(result.release());
}

void paste(SDL_Surface& source, SDL_Surface& target, int x, int y) {
    SDL_Rect place{x, y, 0, 0};
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&source, nullptr, &target, &place);
}

void multiplyAlpha(SDL_Surface& target, SDL_Surface& mask) {
    const Pixel* shape = pixelsOf(mask).data();
    for (Pixel& pixel : pixelsOf(target)) pixel.a = pixel.a * shape++->a / 255;
}

bool isOpaque(SDL_Surface& surface) {
    const std::span<Pixel> pixels = pixelsOf(surface);
    for (const Pixel *p = pixels.data(), *end = p + pixels.size(); p != end; ++p) {
        if (p->a != 255) return false;
    }
    return true;
}

}  // namespace engine
