/*
 * Turns drawings given in design points into SDL calls on the part of the window that the design
 * area fills. A frame has to begin with beginFrame, which sets the scale, the viewport and the
 * first clip that drawing relies on, and end with present. To draw a texture, a copy at the pixel
 * size shown is looked up among its uploads, or painted and uploaded when there is none, and then
 * copied to the screen. Clearing the window waits for the first drawing, which may make it
 * needless.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr int kLongestUploadSide = 8192;
/// Beyond this many sizes of one texture, the one that has waited longest makes room.
constexpr size_t kSizesKept = 6;
/// A size that was drawn this recently is not given up: something is zooming, and a stretched copy will do.
constexpr uint64_t kFramesInUse = 30;

Renderer* currentRenderer = nullptr;
// Counting starts at 1, so the 0 in a new texture matches no renderer, and handles from an earlier
// renderer are not taken for those of a later one.
int renderersMade = 0;

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), id_(++renderersMade) {
    currentRenderer = this;
}

Renderer::~Renderer() {
    currentRenderer = nullptr;
}

Renderer* Renderer::current() {
    return currentRenderer;
}

void Renderer::beginFrame(Size designSize) {
    ++frame_;
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // The smaller ratio lets the whole design area fit. For 1280 by 720 points in a 1600 by 1200
    // window it is min(1.25, 1.67) = 1.25, so the viewport is 1600 by 900 with y at 150. The lower
    // limit keeps the division in toDesign away from zero.
    density_ = std::max(std::min(width / designSize.width, height / designSize.height), 0.01f);
    viewport_.w = std::lround(designSize.width * density_);
    viewport_.h = std::lround(designSize.height * density_);
    viewport_.x = (width - viewport_.w) / 2;
    viewport_.y = (height - viewport_.h) / 2;

    letterboxed_ = viewport_.w != width || viewport_.h != height;
    clearPending_ = true;
    clips_ = {viewport_};
    SDL_RenderSetClipRect(renderer_.get(), &viewport_);
}

void Renderer::settleClear(bool coversWindow) {
    if (!std::exchange(clearPending_, false) || coversWindow) return;
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
}

void Renderer::present() {
    settleClear(false);
    SDL_RenderPresent(renderer_.get());
}

const Texture::Upload* Renderer::upload(Texture& texture, int width, int height) {
    // Must come before the new id is stored, because dropUploads compares the old one with the
    // current renderer to decide whether the handles are still there to destroy.
    if (texture.rendererId_ != id_ || texture.density_ != density_) texture.dropUploads();
    texture.rendererId_ = id_;
    texture.density_ = density_;

    auto& uploads = texture.uploads_;
    for (Texture::Upload& known : uploads) {
        if (known.width != width || known.height != height) continue;
        known.usedInFrame = frame_;
        return &known;
    }
    if (uploads.size() == kSizesKept) {
        const auto oldest = std::ranges::min_element(uploads, {}, &Texture::Upload::usedInFrame);
        // If the oldest size was last used in frame 100, frames up to 129 get the widest upload
        // instead and nothing is painted; from frame 130 on it is replaced.
        if (frame_ - oldest->usedInFrame < kFramesInUse)
            return &*std::ranges::max_element(uploads, {}, &Texture::Upload::width);
        SDL_DestroyTexture(oldest->handle);
        uploads.erase(oldest);
    }

    Surface pixels = texture.takePainted(width, height);
    if (!pixels) pixels = texture.paint(width, height);
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer_.get(), pixels.get());
    if (!handle) return nullptr;
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    uploads.push_back({handle, width, height, isOpaque(*pixels), frame_});
    return &uploads.back();
}

void Renderer::draw(Texture& texture, const Transform& toScreen, const Rect& area, Color tint, float opacity,
                    float fraction) {
    const SDL_Rect bounds = toPixels(toScreen.bounds(area));
    if (!SDL_HasIntersection(&bounds, &clips_.back())) return;

    // The size is rounded apart from the place, so that a moving node keeps one size.
    const auto [width, height] =
        pixelSize(area.size, {std::hypot(toScreen.a, toScreen.b), std::hypot(toScreen.c, toScreen.d)});
    if (width < 1 || height < 1) return;
    const auto* source = upload(texture, std::min(width, kLongestUploadSide), std::min(height, kLongestUploadSide));
    if (!source) return;

    const auto alpha = static_cast<uint8_t>(std::lround(opacity * tint.a));
    SDL_SetTextureColorMod(source->handle, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source->handle, alpha);
    const bool upright = toScreen.b == 0 && toScreen.c == 0 && toScreen.a > 0 && toScreen.d > 0;
    const bool covers = source->opaque && alpha == 255 && upright;
    SDL_SetTextureBlendMode(source->handle, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    // Both rectangles are cut by the same fraction of their own width, since the upload may differ
    // in size from the place: at 0.25, 100 of 400 pixels fill 50 of 200.
    const SDL_Rect part{0, 0, static_cast<int>(source->width * fraction), source->height};
    SDL_Rect place{bounds.x, bounds.y, static_cast<int>(width * fraction), height};
    if (upright) {
        // A first picture that hides the whole window makes clearing it a waste, and clearing is a large part of a
        // frame drawn without a graphics card.
        settleClear(covers && !letterboxed_ && clips_.size() == 1 && place.x <= 0 && place.y <= 0 &&
                    place.x + place.w >= viewport_.w && place.y + place.h >= viewport_.h);
        SDL_RenderCopy(renderer_.get(), source->handle, &part, &place);
        return;
    }
    // The box around a turned picture is bigger than the picture. A square of 100 pixels turned by
    // 45 degrees has a box of 141, so it moves in by 20.
    place.x += (bounds.w - width) / 2;
    place.y += (bounds.h - height) / 2;
    settleClear(false);
    // SDL turns clockwise for positive angles, while design points have y upwards, hence the
    // minus: a = 0, b = 1 gives -90.
    const double degrees = -std::atan2(toScreen.b, toScreen.a) * 180 / std::numbers::pi;
    const bool mirrored = toScreen.a * toScreen.d < toScreen.b * toScreen.c;
    SDL_RenderCopyEx(renderer_.get(), source->handle, &part, &place, degrees, nullptr,
                     mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

SDL_Point Renderer::pixelSize(Size size, Vec2 scale) const {
    return {static_cast<int>(std::lround(size.width * scale.x * density_)),
            static_cast<int>(std::lround(size.height * scale.y * density_))};
}

void Renderer::fill(const Rect& areaOnScreen, Color color, float opacity) {
    const SDL_Rect place = toPixels(areaOnScreen);
    const auto alpha = static_cast<uint8_t>(std::lround(opacity * color.a));
    // Leaving before settleClear matters: a fill that shows nothing keeps the clear pending, so a
    // covering picture after it can still save it.
    if (alpha == 0 || SDL_RectEmpty(&place) || SDL_RectEmpty(&clips_.back())) return;
    settleClear(false);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, alpha);
    SDL_RenderFillRect(renderer_.get(), &place);
}

void Renderer::pushClip(const Rect& areaOnScreen) {
    const SDL_Rect wanted = toPixels(areaOnScreen);
    SDL_Rect clip{};
    // Areas that do not meet push an empty clip, which draw and fill both test for, and popClip
    // still has an entry to remove.
    if (!SDL_IntersectRect(&wanted, &clips_.back(), &clip)) clip = {};
    clips_.push_back(clip);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

void Renderer::popClip() {
    clips_.pop_back();
    SDL_RenderSetClipRect(renderer_.get(), &clips_.back());
}

Vec2 Renderer::toDesign(Vec2 pixel) const {
    return Vec2{pixel.x - viewport_.x, viewport_.y + viewport_.h - pixel.y} * (1 / density_);
}

SDL_Rect Renderer::toPixels(const Rect& areaOnScreen) const {
    // Far-off nodes must not overflow an int.
    const auto pixels = [this](float points) {
        return static_cast<int>(std::lround(std::clamp(points * density_, -1e8f, 1e8f)));
    };
    // Edges are rounded rather than sizes, so that neighbours meet without a gap. At density 1.25,
    // points 0 to 10 and 10 to 20 become pixels 0 to 13 and 13 to 25.
    const int left = pixels(areaOnScreen.origin.x), top = pixels(areaOnScreen.top());
    return {viewport_.x + left, viewport_.y + viewport_.h - top, pixels(areaOnScreen.right()) - left,
            top - pixels(areaOnScreen.origin.y)};
}

Surface Renderer::readPixels() {
    settleClear(false);
    Surface pixels = blankSurface(viewport_.w, viewport_.h);
    SDL_RenderReadPixels(renderer_.get(), &viewport_, pixels->format->format, pixels->pixels, pixels->pitch);
    return pixels;
}

}  // namespace engine
