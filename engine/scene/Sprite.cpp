/*
 * Draws textured nodes: plain pictures, stretched frames and partly revealed bars. A name or path
 * becomes a texture, and setTexture stores it and gives the node its size, so a size of the
 * caller's own must be set after the picture. The draw methods then fill whatever size the node
 * has by that time, and draw nothing without a texture.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/platform/Format.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite* Sprite::fromFile(const std::string& fullPath) {
    std::shared_ptr<Texture> texture = pictures::file(fullPath);
    if (!texture) return nullptr;
    Sprite* sprite = make<Sprite>();
    // Stored directly, since setPicture would look the path up as a resource.
    sprite->picture_ = fullPath;
    sprite->setTexture(std::move(texture));
    return sprite;
}

void Sprite::setPicture(const std::string& picture) {
    picture_ = picture;
    setTexture(picture.empty() ? nullptr : pictures::resource(picture));
}

void Sprite::applyMask(const std::string& maskPicture) {
    const std::shared_ptr<Texture> mask = pictures::resource(maskPicture);
    // The name in picture_ stays that of the unmasked picture.
    if (mask && texture_) setTexture(pictures::masked(texture_, mask));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(Renderer& renderer, const Transform& toScreen, float opacity) {
    if (texture_) renderer.draw(*texture_, toScreen, {{}, size()}, color(), opacity);
}

NineSlice::NineSlice(const std::string& picture, Size size, float inset) : Sprite(picture), inset_(inset) {
    setSize(size);
}

std::shared_ptr<Texture> NineSlice::frameTexture(const std::string& picture, Size size, float inset) {
    const std::shared_ptr<Texture> whole = pictures::resource(picture);
    if (!whole) return nullptr;
    // Without an inset, a picture of 90 by 60 gets corners of 30 by 20.
    const Size corner = inset > 0 ? Size{inset, inset} : Size{whole->size().width / 3, whole->size().height / 3};
    // Size, inset and name all go into the key, so a warm-up and a frame that pass the same three
    // share one texture.
    return Texture::cached(format("frame %g %g %g ", size.width, size.height, inset) + picture,
                           [&] { return pictures::stretched(whole, size, corner); });
}

void NineSlice::draw(Renderer& renderer, const Transform& toScreen, float opacity) {
    if (!texture()) return;
    if (!stretched_ || stretched_->size() != size()) stretched_ = frameTexture(picture(), size(), inset_);
    renderer.draw(*stretched_, toScreen, {{}, size()}, color(), opacity);
}

void ProgressBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void ProgressBar::draw(Renderer& renderer, const Transform& toScreen, float opacity) {
    // At 25 percent the renderer gets 0.25 as its last argument.
    if (texture() && percent_ > 0) renderer.draw(*texture(), toScreen, {{}, size()}, color(), opacity, percent_ / 100);
}

}  // namespace engine
