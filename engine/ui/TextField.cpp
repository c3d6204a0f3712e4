#include "engine/ui/TextField.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kPlaceholderOpacity = 0.5;

}  // namespace

TextField::TextField(std::string placeholder, const std::string& fontName, float fontSize)
    : Label(placeholder, fontSize, kWhite, fontName), placeholder_(std::move(placeholder)) {}

void TextField::attachInputMethod() {
    // Leaving the stage is what gives the keyboard up, so a field that is not on it must never have it.
    if (isOnStage()) Director::instance().input().setTextReceiver(this, boundsOnScreen());
}

void TextField::detachInputMethod() {
    if (isAttached()) Director::instance().input().setTextReceiver(nullptr);
}

bool TextField::isAttached() const {
    return Director::instance().input().textReceiver() == this;
}

void TextField::show(const std::string& text) {
    empty_ = text.empty();
    setText(empty_ ? placeholder_ : text);
}

void TextField::draw(Renderer& renderer, const Transform& toScreen, float opacity) {
    Label::draw(renderer, toScreen, empty_ ? opacity * kPlaceholderOpacity : opacity);
}

}  // namespace engine
