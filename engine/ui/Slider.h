#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A track with a thumb that is dragged from 0 to 100 percent.
class Slider : public Sprite {
public:
    Slider() = default;
    Slider(const std::string& track, const std::string& fill, const std::string& thumb);

    int percent() const { return percent_; }
    /// Tells no handler.
    void setPercent(int percent);
    /// A touch has moved the thumb to another percent.
    void onChange(std::function<void(int percent)> handler) { onChange_ = std::move(handler); }

private:
    void follow(const Touch& touch);

    ProgressBar* fill_ = nullptr;
    Sprite* thumb_ = nullptr;
    int percent_ = 0;
    std::function<void(int)> onChange_;
};

}  // namespace engine
