/*
 * Gives the shared text field a touch area of its own and a limit in bytes, 1060 by default. A
 * touch that begins outside the area is refused and never reaches handleTouchEnd, so it does not
 * close the keyboard.
 */
#include "widgets/HCursorTextField.h"

using namespace engine;

namespace {

constexpr float kDefaultMaxBytes = 1060;

}  // namespace

HCursorTextField* HCursorTextField::textFieldWithPlaceHolder(Node* parent, const std::string& placeholder,
                                                             const std::string& fontName, float fontSize,
                                                             Size touchSize) {
    return make<HCursorTextField>(parent, placeholder, fontName, fontSize, touchSize);
}

HCursorTextField::HCursorTextField(Node* parent, const std::string& placeholder, const std::string& fontName,
                                   float fontSize, Size touchSize)
    : CursorTextFieldBase(parent, placeholder, fontName, fontSize, kDefaultMaxBytes), touchSize_(touchSize) {
    setTouchListener({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                // The area lies in the field's own coordinates, so the touch is converted first.
                // This decides only who gets the touch; handleTouchEnd then tests the tap against
                // the base's input area.
                return Rect{{}, touchSize_}.contains(fromScreen(touch.location));
            },
        .ended = [this](const Touch& touch) { handleTouchEnd(touch); },
    });
}

Vec2 HCursorTextField::cursorPlace() const {
    // With no input the cursor stays at the start, whatever width the label has then.
    return {position().x + (getInputText().empty() ? 0 : size().width), position().y};
}

void HCursorTextField::InitBkGroundLayer(int z) {
    // The layer becomes the field's sibling, so the field needs a parent first. A second call adds
    // no second layer.
    if (!parent() || background_) return;
    // Half the height below the position, and 2 points more: a height of 40 puts the corner 22
    // lower.
    const Vec2 corner = position() - Vec2{0, touchSize_.height / 2 + 2};
    background_ = parent()->addChildAt(make<ColorLayer>(Color{255, 0, 0}, touchSize_), corner, z);
}

void HCursorTextField::SetBkGroundLayerVisible(bool visible) {
    if (background_) background_->setVisible(visible);
}
