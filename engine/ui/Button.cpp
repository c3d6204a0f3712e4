/*
 * Turns touches into presses, holds and clicks, and draws the look that goes with them. The
 * listener set in the Widget constructor keeps pressed_ in step with the finger and calls clicked
 * when the touch ends on the widget; CheckBox overrides that to flip its mark first. Drawing reads
 * the same pressed_ and enabled_ to choose a picture or a shade.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"

namespace engine {
namespace {

constexpr float kPressedShade = 0.8, kDisabledShade = 0.55;

// Fractions are cut off: 255 at 0.55 gives 140. Alpha is kept, so a darkened picture is no more
// transparent than before.
Color shaded(Color color, float shade) {
    return {uint8_t(color.r * shade), uint8_t(color.g * shade), uint8_t(color.b * shade), color.a};
}

std::shared_ptr<Texture> optionalPicture(const std::string& name) {
    // Null makes Button::draw fall back to darkening the normal picture.
    return name.empty() ? nullptr : pictures::resource(name);
}

}  // namespace

Widget::Widget() {
    setTouchListener({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                if (!enabled_ || !isHit(touch.location)) return false;
                pressed_ = true;
                if (onDown_) onDown_();
                return true;
            },
        .moved = [this](const Touch& touch) { pressed_ = isHit(touch.location); },
        .ended =
            [this](const Touch& touch) {
                // Comes first, so onUp_ runs before the click, and an onUp_ that disables or hides
                // the widget prevents it.
                letGo();
                // The widget may have been withdrawn while the finger was on it.
                if (enabled_ && isShown() && isHit(touch.location)) clicked();
            },
        .cancelled = [this](const Touch&) { letGo(); },
    });
}

void Widget::onHold(std::function<void()> down, std::function<void()> up) {
    onDown_ = std::move(down);
    onUp_ = std::move(up);
}

// A label may reach beyond the picture, so visible ones among the direct children count as part of
// the target.
bool Widget::isHit(Vec2 point) const {
    return covers(point) || std::ranges::any_of(children(), [point](Node* child) {
               return child->isVisible() && dynamic_cast<Label*>(child) && child->covers(point);
           });
}

void Widget::letGo() {
    pressed_ = false;
    if (onUp_) onUp_();
}

void Widget::clicked() {
    // A copy, since the handler may set another.
    if (const auto handler = onClick_) handler();
}

void Widget::draw(Renderer& renderer, const Transform& toScreen, float opacity) {
    const float shade = !enabled_ ? kDisabledShade : pressed_ ? kPressedShade : 1;
    if (texture()) renderer.draw(*texture(), toScreen, {{}, size()}, shaded(color(), shade), opacity);
}

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    setPictures(normal, pressed, disabled);
}

void Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    setPicture(normal);
    pressedTexture_ = optionalPicture(pressed);
    disabledTexture_ = optionalPicture(disabled);
}

Label* Button::title() {
    // The middle is worked out once, from the size at the first call, so size the button before
    // asking for its title.
    if (!title_) title_ = addChildAt(make<Label>(), size().middle());
    return title_;
}

void Button::draw(Renderer& renderer, const Transform& toScreen, float opacity) {
    Texture* look = !isEnabled() ? disabledTexture_.get() : looksPressed() ? pressedTexture_.get() : nullptr;
    // Widget::draw shades the normal picture. The test of texture() also guards the division by
    // its size below.
    if (!look || !texture()) return Widget::draw(renderer, toScreen, opacity);

    // Another look may have another size; it shares the normal one's middle and stretch.
    const Size shown{look->size().width * size().width / texture()->size().width,
                     look->size().height * size().height / texture()->size().height};
    // With a normal picture of 100 by 50 on a button of 200 by 100, a look of 110 by 60 is shown
    // at 220 by 120 from (-10, -10).
    renderer.draw(*look, toScreen, {size().middle() - shown.middle(), shown}, color(), opacity);
}

CheckBox::CheckBox(const std::string& box, const std::string& mark) {
    setPicture(box);
    mark_ = addChildAt(make<Sprite>(mark), size().middle());
    mark_->setVisible(false);
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    // The default constructor makes no mark.
    if (mark_) mark_->setVisible(selected);
}

void CheckBox::clicked() {
    // The state changes before the handlers run, so both find the new value; onToggle_ is called
    // before onClick_.
    setSelected(!selected_);
    if (onToggle_) onToggle_(selected_);
    Widget::clicked();
}

}  // namespace engine
