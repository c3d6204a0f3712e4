#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/TextField.h"

/// One line of typed text with a blinking cursor. Text wider than the field scrolls, so that its end stays in view.
class CursorTextFieldBase : public engine::TextField {
public:
    /// The width in view, in points.
    void setInputWidth(float width) { inputWidth_ = width; }
    /// In the unit of the subclass. A character that starts below the limit is taken whole.
    void setInputMaxLength(float length) { maxLength_ = length; }
    /// A hard limit besides, for text that must fit a field of a packet: a character that would pass it is dropped.
    void setInputMaxBytes(size_t bytes) { maxBytes_ = bytes; }

    /// The whole text, not only its visible end.
    const std::string& getInputText() const { return input_; }
    /// Replaces the text.
    void setInpuntText(const std::string& text);

    /// Takes the keyboard and shows the cursor, or gives up both.
    void openIME();
    void closeIME();

    /// The input area, measured from the anchor point.
    engine::Rect getRect() const;
    virtual bool isInTextField(const engine::Touch& touch) const;

    void setPosition(engine::Vec2 position) override;
    /// The same. Nothing calls it at present.
    virtual void setPosition(float& x, float& y);
    /// Puts the cursor `offset` points right of the field's position.
    void setCursorPositionX(float offset);
    /// Moves the cursor into another node.
    void AddCursor(engine::Node* node);

    void insertText(const std::string& piece) override;
    void deleteBackward() override;

    /// The character that starts at a byte position.
    static std::string split_text(const std::string& text, size_t position);

protected:
    CursorTextFieldBase(engine::Node* cursorParent, const std::string& placeholder, const std::string& fontName,
                        float fontSize, float maxLength);

    /// The text's length in the unit of the limit.
    virtual size_t measure(const std::string& text) const = 0;
    /// A tap on the field opens it and a tap elsewhere closes it.
    void handleTouchEnd(const engine::Touch& touch);
    /// Where the cursor goes, in its parent's coordinates.
    virtual engine::Vec2 cursorPlace() const;

private:
    /// The longest end of the text that is no wider than the field.
    std::string fittingEnd() const;
    void showEnd();

    engine::RefPtr<engine::ColorLayer> cursor_;
    std::string input_;
    float inputWidth_ = 400;
    float maxLength_;
    size_t maxBytes_ = std::string::npos;
};
