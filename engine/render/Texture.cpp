/*
 * Keeps a texture's pixels in two stages, surfaces painted ahead and uploads held by the renderer,
 * along with a cache of whole textures shared by key. A painted surface is handed over once, when
 * the renderer first needs its size, and lives on only as an upload. Textures leave the cache in a
 * purge, once the cache alone holds them.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// A scene that stays up for hours keeps making new texts; the unused ones go when this many have been added.
constexpr size_t kAdditionsBetweenPurges = 1000;

struct Cache {
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    size_t additions = 0;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

}  // namespace

Texture::~Texture() {
    dropUploads();
}

void Texture::dropUploads() {
    // A renderer takes its uploads with it when it goes.
    if (Renderer::current() && Renderer::current()->id() == rendererId_) {
        for (const Upload& upload : uploads_) SDL_DestroyTexture(upload.handle);
    }
    uploads_.clear();
}

bool Texture::hasPixels(int width, int height) const {
    const auto sized = [=](int w, int h) { return w == width && h == height; };
    return std::ranges::any_of(uploads_, [&](const Upload& upload) { return sized(upload.width, upload.height); }) ||
           std::ranges::any_of(painted_, [&](const Surface& pixels) { return sized(pixels->w, pixels->h); });
}

void Texture::keepPainted(Surface pixels) {
    // Null and sizes already present are dropped, so there is at most one painted surface for each
    // size.
    if (pixels && !hasPixels(pixels->w, pixels->h)) painted_.push_back(std::move(pixels));
}

Surface Texture::takePainted(int width, int height) {
    const auto found = std::ranges::find_if(
        painted_, [=](const Surface& pixels) { return pixels->w == width && pixels->h == height; });
    if (found == painted_.end()) return nullptr;
    Surface pixels = std::move(*found);
    painted_.erase(found);
    return pixels;
}

std::shared_ptr<Texture> Texture::cached(const std::string& key,
                                         const std::function<std::shared_ptr<Texture>()>& create) {
    if (const auto found = cache().textures.find(key); found != cache().textures.end()) return found->second;
    if (++cache().additions > kAdditionsBetweenPurges) purgeUnused();
    std::shared_ptr<Texture> texture = create();
    // The key is looked up afresh because `create` may call `cached` itself and change the map
    // meanwhile.
    if (texture) cache().textures[key] = texture;
    return texture;
}

void Texture::purgeUnused() {
    // A count of 1 is the map's own hold, so a texture in use elsewhere stays.
    std::erase_if(cache().textures, [](const auto& entry) { return entry.second.use_count() == 1; });
    cache().additions = 0;
}

}  // namespace engine
