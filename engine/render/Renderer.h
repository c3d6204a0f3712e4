#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Draws design points into a window's pixels, letter-boxed. There is at most one at a time.
class Renderer {
public:
    /// Takes over the SDL renderer.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    static Renderer* current();
    int id() const { return id_; }
    /// Pixels to the point, as of the last frame.
    float density() const { return density_; }

    /// Fits the design area into the window as it is now, and clears it.
    void beginFrame(Size designSize);
    void present();

    /// Stretches the texture over `area`, of which it draws the left `fraction`.
    void draw(Texture& texture, const Transform& toScreen, const Rect& area, Color tint, float opacity,
              float fraction = 1);
    void fill(const Rect& areaOnScreen, Color color, float opacity);
    void pushClip(const Rect& areaOnScreen);
    void popClip();

    /// The size in pixels of a texture drawn over `size` points, scaled as given.
    SDL_Point pixelSize(Size size, Vec2 scale) const;
    Vec2 toDesign(Vec2 pixel) const;
    SDL_Rect toPixels(const Rect& areaOnScreen) const;
    /// The design area as drawn so far.
    Surface readPixels();

private:
    const Texture::Upload* upload(Texture& texture, int width, int height);
    /// Clears the window before the frame's first drawing, unless that drawing hides all of it.
    void settleClear(bool coversWindow);

    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
    int id_;
    uint64_t frame_ = 0;
    float density_ = 1;  ///< Pixels to the point.
    SDL_Rect viewport_{};
    std::vector<SDL_Rect> clips_;
    bool letterboxed_ = false;
    bool clearPending_ = false;
};

}  // namespace engine
