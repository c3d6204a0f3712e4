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

    void setTouchSize(engine::Size size) { touchSize_ = size; }

    /// A red layer that shows the touch area, for laying a screen out.
    void InitBkGroundLayer(int z);
    void SetBkGroundLayerVisible(bool visible);

private:
    size_t measure(const std::string& text) const override { return text.size(); }

    engine::Size touchSize_;
    engine::RefPtr<engine::ColorLayer> background_;
};
