/*
 * Turns a touch into a whole percent, and a percent into a fill and a thumb position; both ways
 * run through `setPercent`.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider::Slider(const std::string& track, const std::string& fill, const std::string& thumb) : Sprite(track) {
    fill_ = addChildAt(make<ProgressBar>(fill), size().middle());
    thumb_ = addChild(make<Sprite>(thumb));
    setPercent(0);
    setTouchListener({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                if (!covers(touch.location) && !thumb_->covers(touch.location)) return false;
                follow(touch);
                return true;
            },
        .moved = [this](const Touch& touch) { follow(touch); },
    });
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    // A slider made by the default constructor has no children, so only the number is kept.
    if (!thumb_) return;
    fill_->setPercent(percent_);
    thumb_->setPosition({size().width * percent_ / 100, size().height / 2});
}

void Slider::follow(const Touch& touch) {
    const int before = percent_;
    // The divisor is at least 1, so a zero width cannot divide by zero; with width 200, x = 51
    // gives 25.5, rounded to 26.
    setPercent(std::lround(100 * fromScreen(touch.location).x / std::max(size().width, 1.0f)));
    if (percent_ != before && onChange_) onChange_(percent_);
}

}  // namespace engine
