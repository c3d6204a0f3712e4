/*
 * Shows a picture cut to a mask's shape and reports taps on it. The constructor and later changes
 * of picture go through setSprite, which replaces, centres and masks the face. The same face
 * decides which touches count.
 */
#include "widgets/UserIconSprite.h"

using namespace engine;

UserIconSprite* UserIconSprite::create(Sprite* face, const std::string& maskPicture, const std::string& framePicture) {
    return make<UserIconSprite>(face, maskPicture, framePicture);
}

UserIconSprite::UserIconSprite(Sprite* face, std::string maskPicture, const std::string& framePicture)
    : maskPicture_(std::move(maskPicture)) {
    if (!framePicture.empty()) addChild(make<Sprite>(framePicture), 1);
    setSprite(face);
    initTouch();
}

void UserIconSprite::initTouch() {
    setTouchListener({
        .swallows = true,
        .began = [this](const Touch& touch) { return enabled_ && hit(touch.location); },
        .ended =
            [this](const Touch& touch) {
                // The finger must also lift on the face, so sliding off it drops the click.
                if (hit(touch.location) && onClick_) onClick_();
            },
    });
}

bool UserIconSprite::hit(Vec2 point) const {
    return face_ && face_->covers(point);
}

void UserIconSprite::setSprite(Sprite* face) {
    // Null leaves the present face in place.
    if (!face) return;
    if (face_) face_->removeFromParent();
    face_ = addChildAt(face, {0, 0});
    face_->setAnchor(kAnchorMiddle);
    face_->setScale(1);
    // The constructor's body may call this, since maskPicture_ is set in its initializer list.
    face_->applyMask(maskPicture_);
}

void UserIconSprite::setSpriteFrameName(const std::string& path) {
    setSprite(getImgFromPath(path, "pic_default_avtar@2x.png"));
}

Sprite* UserIconSprite::getImgFromPath(const std::string& path, const std::string& defaultPicture) {
    Sprite* sprite = Sprite::fromFile(path);
    return sprite ? sprite : make<Sprite>(defaultPicture);
}
