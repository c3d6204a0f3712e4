#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

/// Pixels in memory. What these functions make is 32-bit ARGB with straight alpha, but one straight from a decoder is
/// in the decoder's format until `adoptSurface` or `resampled` converts it; `resampled` works in the decoder's order
/// of the colours while it shrinks a picture, and converts the result.
using Surface = std::unique_ptr<SDL_Surface, SdlDeleter>;

/// Transparent.
Surface blankSurface(int width, int height);
/// Takes over a surface of any format; null stays null.
Surface adoptSurface(SDL_Surface* surface);

/// A part of the surface (all of it when null), smoothly scaled.
Surface resampled(SDL_Surface& source, int width, int height, const SDL_Rect* part = nullptr);
/// The same for a whole surface that is used up, which saves a copy of it.
Surface resampled(Surface source, int width, int height);
/// Replaces pixels of `target`, alpha included.
void paste(SDL_Surface& source, SDL_Surface& target, int x, int y);
/// Multiplies the target's alpha by that of a mask of the same size. Both are ARGB.
void multiplyAlpha(SDL_Surface& target, SDL_Surface& mask);
/// For a surface of 32 bits a pixel with alpha in the top byte and no padding, in any order of the colours.
bool isOpaque(SDL_Surface& surface);

}  // namespace engine
