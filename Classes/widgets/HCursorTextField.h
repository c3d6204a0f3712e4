#pragma once

#include "widgets/CursorTextFieldBase.h"

/// The chat's text field. Its limit counts bytes, and it takes only the touches that begin on it.
class HCursorTextField : public CursorTextFieldBase {
public:
    /// `parent` gets the cursor; add the field to the same node.
    static HCursorTextField* textFieldWithPlaceHolder(engine::Node* parent, const std::string& placeholder,
                                                      const std::string& fontName, float fontSize,
                                                      engine::Size touchSize);
    HCursorTextField(engine::Node* parent, const std::string& placeholder, const std::string& fontName, float fontSize,
                     engine::Size touchSize);

    /// A red layer that shows the touch area, for laying a screen out.
    void InitBkGroundLayer(int z);
    void SetBkGroundLayerVisible(bool visible);

    /// The area that takes the touches, from the field's lower-left corner. A type of its own, so that a call
    /// through this class can never be meant for the label's size, which `Node::setSize` sets.
    struct TouchArea {
        explicit TouchArea(engine::Size size) : size(size) {}
        engine::Size size;
    };

    // Nothing calls these at present.

    /// Changes the touch area, not the label's size.
    void setSize(TouchArea area) { touchSize_ = area.size; }
    /// Hidden: the label sizes itself from its text, and a plain size here would read as the touch area.
    void setSize(engine::Size) = delete;
    /// Shows a timed tip over the field.
    void ShowTipTextDlgAuto2(const std::string& text, engine::Vec2 position, float seconds, float fontSize);
    void DelFunc(engine::Node* node);

private:
    size_t measure(const std::string& text) const override { return text.size(); }
    /// Right of the text, level with the field's position.
    engine::Vec2 cursorPlace() const override;

    engine::Size touchSize_;
    engine::RefPtr<engine::ColorLayer> background_;
};
