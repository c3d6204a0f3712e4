#pragma once

#include "engine/scene/Label.h"
#include "widgets/ZFModelLayer.h"

/// A pop-up with ten digit keys, delete and clear, which shows each typed digit as a label of its own.
class NumberKeypad : public ZFModelLayer {
protected:
    explicit NumberKeypad(size_t maxDigits) : maxDigits_(maxDigits) {}

    /// Builds the keys from a layout, and returns that.
    engine::Node* initLayer(const std::string& layoutFile);
    std::string typedNumber() const;

    /// Where a digit stands while `count` of them are shown.
    virtual engine::Vec2 placeOfDigit(int index, int count) const = 0;
    /// The last digit that there is room for has been typed.
    virtual void onFilled() {}

private:
    /// What the two keys that are no digit are worth.
    enum KeyValue { kDelete = 11, kClear = 12 };

    void onMenuReturn() { removeFromParent(); }
    void onMenuNumber(int key);
    /// Appends a digit.
    void setRoomNumber(int digit);
    void deleteRoomNumber(int key);
    void ReSetNumbersPosition();

    const size_t maxDigits_;
    std::vector<engine::Label*> digits_;
};
