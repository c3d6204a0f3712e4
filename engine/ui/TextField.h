#pragma once

#include "engine/scene/Label.h"

namespace engine {

/// A label that can take the keyboard and the input method. A subclass decides what typing does.
class TextField : public Label, public TextReceiver {
public:
    /// Takes the keyboard from whoever has it.
    void attachInputMethod();
    void detachInputMethod();
    bool isAttached() const;

protected:
    TextField(std::string placeholder, const std::string& fontName, float fontSize);

    /// Shows the text, or the placeholder, faintly, when the text is empty.
    void show(const std::string& text);
    void onExit() override { detachInputMethod(); }
    void draw(Renderer& renderer, const Transform& toScreen, float opacity) override;

private:
    std::string placeholder_;
    bool empty_ = true;
};

}  // namespace engine
