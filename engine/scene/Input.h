#pragma once

#include <functional>
#include <string>

#include "engine/scene/Geometry.h"

namespace engine {

/// The one finger (the mouse), in design points of the screen.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

/// Visible nodes are offered a touch from the topmost down. One whose `began` answers true hears the rest of that
/// touch for as long as it stays on the stage; when it `swallows`, the nodes beneath it hear nothing.
struct TouchListener {
    bool swallows = false;
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
};

enum class Key { Back = 6, Backspace = 7 };

/// Takes the keyboard while it has the focus; see InputDispatcher::setTextReceiver.
class TextReceiver {
public:
    /// One typed piece of valid UTF-8. The return key gives "\n".
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;

protected:
    ~TextReceiver() = default;
};

}  // namespace engine
