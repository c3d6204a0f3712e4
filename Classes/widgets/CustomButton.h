#pragma once

#include "engine/ui/Button.h"

/// Sets a button's look without a touch, to mark the chosen one of several: CustomButton(*button).showPressed().
class CustomButton {
public:
    explicit CustomButton(engine::Button& button) : button_(button) {}

    void showNormal() { button_.setLooksPressed(false); }
    void showPressed() { button_.setLooksPressed(true); }

private:
    engine::Button& button_;
};
