#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class Label;

/// A picture that takes the touches on it while it is enabled. A disabled one lets them through.
class Widget : public Sprite {
public:
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// The finger went down on the widget and came up on it.
    void onClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    /// For widgets that are held. `up` is called however the touch ends.
    void onHold(std::function<void()> down, std::function<void()> up);

    bool looksPressed() const { return pressed_; }
    /// Until the next touch changes it.
    void setLooksPressed(bool pressed) { pressed_ = pressed; }

protected:
    Widget();

    virtual void clicked();
    void draw(Renderer& renderer, const Transform& toScreen, float opacity) override;

private:
    bool isHit(Vec2 point) const;
    void letGo();

    bool enabled_ = true, pressed_ = false;
    std::function<void()> onClick_, onDown_, onUp_;
};

/// A push button, a menu's item, or, with its disabled picture as the chosen look, a tab or radio button. A menu is a
/// plain node with buttons in it. A caption added as a child beside the picture can be touched too.
class Button : public Widget {
public:
    Button() = default;
    /// Without a picture of its own, the pressed or disabled look is the normal one darkened.
    explicit Button(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");

    void setPictures(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    /// The label in the button's middle, made on first use.
    Label* title();

protected:
    void draw(Renderer& renderer, const Transform& toScreen, float opacity) override;

private:
    std::shared_ptr<Texture> pressedTexture_, disabledTexture_;
    Label* title_ = nullptr;
};

/// A box with a mark that each click sets or clears.
class CheckBox : public Widget {
public:
    CheckBox() = default;
    CheckBox(const std::string& box, const std::string& mark);

    bool isSelected() const { return selected_; }
    /// Tells no handler.
    void setSelected(bool selected);
    /// A click has changed the mark.
    void onToggle(std::function<void(bool selected)> handler) { onToggle_ = std::move(handler); }

protected:
    void clicked() override;

private:
    Sprite* mark_ = nullptr;
    bool selected_ = false;
    std::function<void(bool)> onToggle_;
};

}  // namespace engine
