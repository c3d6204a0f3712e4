/*
 * Keeps the typed number as a row of labels, one per digit, with no separate string beside them.
 * Key presses append or remove labels, after which the row is laid out anew by the subclass's
 * placeOfDigit. typedNumber reads the labels back from left to right.
 */
#include "lobby/keypads/NumberKeypad.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kDigitZ = 5;

}  // namespace

Node* NumberKeypad::initLayer(const std::string& layoutFile) {
    Node* layout = addDimmedLayout(layoutFile, 100);
    layout->require<Button>("button_exit")->onClick([this] { onMenuReturn(); });
    const auto bindKey = [&](const std::string& name, int key) {
        layout->require<Button>(name)->onClick([this, key] { onMenuNumber(key); });
    };
    for (int digit = 0; digit <= 9; ++digit) bindKey(format("Button_%d", digit), digit);
    bindKey("Button_del", kDelete);
    bindKey("Button_chongshu", kClear);
    return layout;
}

std::string NumberKeypad::typedNumber() const {
    std::string number;
    for (const Label* digit : digits_) number += digit->text();
    return number;
}

void NumberKeypad::onMenuNumber(int key) {
    // Keys 0 to 9 are digits, so the values 11 and 12 cannot clash with them.
    key == kDelete || key == kClear ? deleteRoomNumber(key) : setRoomNumber(key);
}

void NumberKeypad::setRoomNumber(int digit) {
    if (digits_.size() == maxDigits_) return;
    digits_.push_back(addChild(make<Label>(format("%d", digit), 40), kDigitZ));
    ReSetNumbersPosition();
    // Comes last, because an onFilled that calls typedNumber needs the final digit in the list
    // already.
    if (digits_.size() == maxDigits_) onFilled();
}

void NumberKeypad::deleteRoomNumber(int key) {
    while (!digits_.empty()) {
        digits_.back()->removeFromParent();
        digits_.pop_back();
        // Delete stops after one label, while clear runs on until none is left. With nothing
        // typed, neither does anything.
        if (key == kDelete) break;
    }
    ReSetNumbersPosition();
}

void NumberKeypad::ReSetNumbersPosition() {
    const int count = static_cast<int>(digits_.size());
    for (int i = 0; i < count; ++i) digits_[i]->setPosition(placeOfDigit(i, count));
}
