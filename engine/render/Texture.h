#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Surface.h"
#include "engine/scene/Geometry.h"

namespace engine {

/// Something to draw, with a size in points. It is painted once for each size in pixels at which it is shown, so
/// that it is sharp in any window and drawing it is a plain copy. Engine thread only, but for `paint`; the last hold
/// of it is let go of there too, since that frees its uploads.
class Texture {
public:
    using Painter = std::function<Surface(int width, int height)>;

    /// The texture as the renderer holds it, at one size.
    struct Upload {
        SDL_Texture* handle;
        int width, height;
        bool opaque;
        uint64_t usedInFrame;
    };

    Texture(Size size, Painter painter) : size_(size), painter_(std::move(painter)) {}
    Texture(const Texture&) = delete;
    ~Texture();

    /// The texture cached under `key`, which `create` makes the first time. A null one is not cached.
    static std::shared_ptr<Texture> cached(const std::string& key,
                                           const std::function<std::shared_ptr<Texture>()>& create);
    /// Forgets the cached textures that no node uses.
    static void purgeUnused();

    Size size() const { return size_; }
    /// Paints it afresh. A resource picture, and a frame, stretch or mask made of resources alone, reads its files
    /// anew and shares nothing, so it may be painted on any thread while the texture lives. A text shares the one
    /// font, and a picture from a file (and whatever is made of one) shares its decoded surface, whose blit state
    /// SDL changes on each copy: those are engine thread only.
    Surface paint(int width, int height) const { return painter_(width, height); }

    /// Whether it is uploaded, or painted ahead, at this size in pixels.
    bool hasPixels(int width, int height) const;
    /// Keeps pixels painted ahead for the first frame that draws the texture at their size.
    void keepPainted(Surface pixels);

private:
    friend class Renderer;

    void dropUploads();
    /// The pixels painted ahead at this size, which it then no longer keeps; null when there are none.
    Surface takePainted(int width, int height);

    Size size_;
    Painter painter_;
    std::vector<Upload> uploads_;
    std::vector<Surface> painted_;
    int rendererId_ = 0;
    float density_ = 0;
};

}  // namespace engine
