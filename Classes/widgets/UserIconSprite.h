#pragma once

#include "engine/scene/Sprite.h"

/// A player's avatar: a face that fills a mask's shape, under an optional frame. Its position is its middle.
class UserIconSprite : public engine::Node {
public:
    /// The face may be of any size and needs no scaling. An empty frame picture means no frame.
    static UserIconSprite* create(engine::Sprite* face, const std::string& maskPicture,
                                  const std::string& framePicture);
    UserIconSprite(engine::Sprite* face, std::string maskPicture, const std::string& framePicture);

    void setOnClickListener(std::function<void()> listener) { onClick_ = std::move(listener); }
    /// A disabled avatar lets touches through.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether a point of the screen lies on the avatar.
    bool hit(engine::Vec2 point) const;

    /// Shows another face.
    void setSprite(engine::Sprite* face);
    /// Both show the picture file at `path`, or the default face when there is none.
    void setSpriteFrameName(const std::string& path);
    void changeIcon(const std::string& path) { setSpriteFrameName(path); }
    static engine::Sprite* getImgFromPath(const std::string& path, const std::string& defaultPicture);

private:
    void initTouch();

    std::string maskPicture_;
    engine::Sprite* face_ = nullptr;
    std::function<void()> onClick_;
    bool enabled_ = true;
};
