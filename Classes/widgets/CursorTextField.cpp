/*
 * Gives the shared text field a limit in characters, 16 by default, and a listener that follows
 * touches wherever they begin.
 */
#include "widgets/CursorTextField.h"

#include "widgets/MyCharSet.h"

using namespace engine;

namespace {

constexpr float kDefaultMaxCharacters = 16;

}  // namespace

CursorTextField* CursorTextField::textFieldWithPlaceHolder(Node* parent, const std::string& placeholder,
                                                           const std::string& fontName, float fontSize) {
    return make<CursorTextField>(parent, placeholder, fontName, fontSize);
}

CursorTextField::CursorTextField(Node* parent, const std::string& placeholder, const std::string& fontName,
                                 float fontSize)
    : CursorTextFieldBase(parent, placeholder, fontName, fontSize, kDefaultMaxCharacters) {
    // Every touch is accepted, because handleTouchEnd must also hear of a tap outside the label to
    // close the keyboard.
    setTouchListener({
        .began = [](const Touch&) { return true; },
        .ended = [this](const Touch& touch) { handleTouchEnd(touch); },
    });
}

size_t CursorTextField::measure(const std::string& text) const {
    // Counts code points rather than bytes: three Chinese characters of 3 bytes each measure 3,
    // not 9.
    return MyCharSet::getinstence()->utf8_to_unicode(text).size();
}
