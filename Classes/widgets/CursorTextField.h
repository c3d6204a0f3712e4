#pragma once

#include "widgets/CursorTextFieldBase.h"

/// The feedback screen's text field. Its limit counts characters, and a tap anywhere else closes it.
class CursorTextField : public CursorTextFieldBase {
public:
    /// `parent` gets the cursor; add the field to the same node.
    static CursorTextField* textFieldWithPlaceHolder(engine::Node* parent, const std::string& placeholder,
                                                     const std::string& fontName, float fontSize);
    CursorTextField(engine::Node* parent, const std::string& placeholder, const std::string& fontName, float fontSize);

    /// The label's own box, whatever the input width.
    bool isInTextField(const engine::Touch& touch) const override { return covers(touch.location); }

private:
    size_t measure(const std::string& text) const override;
};
