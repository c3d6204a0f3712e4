#include "engine/render/Texture.h"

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

std::shared_ptr<Texture> Texture::cached(const std::string& key,
                                         const std::function<std::shared_ptr<Texture>()>& create) {
    if (const auto found = cache().textures.find(key); found != cache().textures.end()) return found->second;
    if (++cache().additions > kAdditionsBetweenPurges) purgeUnused();
    std::shared_ptr<Texture> texture = create();
    if (texture) cache().textures[key] = texture;
    return texture;
}

void Texture::purgeUnused() {
    std::erase_if(cache().textures, [](const auto& entry) { return entry.second.use_count() == 1; });
    cache().additions = 0;
}

}  // namespace engine
