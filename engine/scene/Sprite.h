#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A picture. It takes the picture's size, and is stretched when sized otherwise.
class Sprite : public Node {
public:
    Sprite() { setAnchor(kAnchorMiddle); }
    /// A resource. A missing one is logged and shows nothing.
    explicit Sprite(const std::string& picture) : Sprite() { setPicture(picture); }
    /// A picture from outside the game, read afresh; null when the file is missing, damaged or absurdly large.
    static Sprite* fromFile(const std::string& fullPath);

    void setPicture(const std::string& picture);
    /// The resource name or full path of what it shows.
    const std::string& picture() const { return picture_; }

    /// Cuts the picture to the shape of a mask picture: it is scaled to fill the mask and takes the mask's size.
    void applyMask(const std::string& maskPicture);

protected:
    void draw(Renderer& renderer, const Transform& toScreen, float opacity) override;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    void setTexture(std::shared_ptr<Texture> texture);

    std::string picture_;
    std::shared_ptr<Texture> texture_;
};

/// A frame of any size: the picture's corners stay as they are and its middle is stretched.
class NineSlice : public Sprite {
public:
    NineSlice() = default;
    /// The corners are `inset` points square; by default a third of the picture each way.
    NineSlice(const std::string& picture, Size size, float inset = 0);
    /// The texture that a frame of this picture, size and inset draws.
    static std::shared_ptr<Texture> frameTexture(const std::string& picture, Size size, float inset = 0);
    float inset() const { return inset_; }

protected:
    void draw(Renderer& renderer, const Transform& toScreen, float opacity) override;

private:
    float inset_ = 0;
    std::shared_ptr<Texture> stretched_;
};

/// A picture that is revealed from the left.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const Transform& toScreen, float opacity) override;

private:
    float percent_ = 0;
};

}  // namespace engine
