#include "widgets/CursorTextFieldBase.h"

#include <utf8.h>

#include <cmath>

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr Size kCursorSize{2, 20};
constexpr double kBlinkSeconds = 0.25;

}  // namespace

CursorTextFieldBase::CursorTextFieldBase(Node* cursorParent, const std::string& placeholder,
                                         const std::string& fontName, float fontSize, float maxLength)
    : TextField(placeholder, fontName, fontSize),
      cursor_(make<ColorLayer>(kWhite, kCursorSize)),
      maxLength_(maxLength) {
    cursor_->setAnchor({0, 0.5});
    cursor_->setVisible(false);
    AddCursor(cursorParent);
}

void CursorTextFieldBase::AddCursor(Node* node) {
    node->addChild(cursor_.get());
    cursor_->runAction(act::forever(act::sequence({act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)})));
}

void CursorTextFieldBase::setPosition(Vec2 position) {
    TextField::setPosition(position);
    showEnd();
}

void CursorTextFieldBase::setCursorPositionX(float offset) {
    cursor_->setX(position().x + offset);
}

void CursorTextFieldBase::openIME() {
    // Level with the text and in its colour, or the box behind the field would hide it.
    cursor_->setZOrder(zOrder());
    cursor_->setColor(color());
    cursor_->setVisible(true);
    showEnd();  // Only the end, since the whole of a long text would run out of the field's box.
    attachInputMethod();
}

void CursorTextFieldBase::closeIME() {
    cursor_->setVisible(false);
    detachInputMethod();
}

Rect CursorTextFieldBase::getRect() const {
    return {{0, -size().height / 2}, {inputWidth_, size().height}};
}

bool CursorTextFieldBase::isInTextField(const Touch& touch) const {
    return getRect().contains(fromScreen(touch.location) - Vec2{0, size().height / 2});
}

void CursorTextFieldBase::handleTouchEnd(const Touch& touch) {
    const Vec2 moved = touch.location - touch.start;
    if (std::abs(moved.x) >= 1 || std::abs(moved.y) >= 1) return;
    isInTextField(touch) ? openIME() : closeIME();
}

void CursorTextFieldBase::setInpuntText(const std::string& text) {
    input_.clear();
    insertText(text);
}

void CursorTextFieldBase::insertText(const std::string& piece) {
    // Whole characters only, so that no limit leaves half of one on the wire.
    const std::string valid = utf8::replace_invalid(piece.substr(0, piece.find('\0')));
    for (size_t position = 0; position < valid.size() && measure(input_) < maxLength_;) {
        const std::string character = split_text(valid, position);
        if (input_.size() + character.size() > maxBytes_) break;
        if (character != "\n") input_ += character;
        position += character.size();
    }
    showEnd();
}

void CursorTextFieldBase::deleteBackward() {
    if (input_.empty()) return;
    auto last = input_.end();
    utf8::unchecked::prior(last);
    input_.erase(last, input_.end());
    showEnd();
}

std::string CursorTextFieldBase::fittingEnd() const {
    auto first = input_.end();
    while (first != input_.begin()) {
        auto earlier = first;
        utf8::unchecked::prior(earlier);
        if (first != input_.end() && widthOf({earlier, input_.end()}) > inputWidth_) break;
        first = earlier;
    }
    return {first, input_.end()};
}

void CursorTextFieldBase::showEnd() {
    // Measured on the label, because one that wraps its lines in a box has room for all of a long text.
    show(input_);
    // Fitted afresh from the end: stepping the start back one character on a delete lets mixed widths run out.
    if (size().width > inputWidth_) show(fittingEnd());
    cursor_->setPosition(cursorPlace());
}

Vec2 CursorTextFieldBase::cursorPlace() const {
    // At the end of the last line, since a field that wraps its text in a box has its end far from its position.
    const Vec2 end = endOfText();
    return toParent().apply({input_.empty() ? 0 : end.x, end.y});
}

std::string CursorTextFieldBase::split_text(const std::string& text, size_t position) {
    if (position >= text.size()) return "";
    size_t end = position + 1;
    while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
    return text.substr(position, end - position);
}
