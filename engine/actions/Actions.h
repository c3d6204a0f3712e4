#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

class Node;

/// Frame times add up with rounding errors; a deadline this close counts as reached.
constexpr double kTimeTolerance = 1e-5;

/// A change of a node over time. One action object runs in one place at a time.
class Action {
public:
    virtual ~Action() = default;

    /// Seconds from start to end; infinite for one that repeats for ever.
    virtual double duration() const = 0;
    virtual void start(Node& target) = 0;
    /// Brings the target to its state `elapsed` seconds after the start. The last call passes the whole duration.
    virtual void advanceTo(Node& target, double elapsed) = 0;

    /// Makes a running action skip the steps that it has not reached, even within the current frame.
    virtual void cancel() {}
};

using ActionPtr = std::shared_ptr<Action>;
using Actions = std::vector<ActionPtr>;

/// node->runAction(act::sequence({act::delay(1), act::fadeOut(0.1), act::removeSelf()}));
namespace act {

ActionPtr moveTo(double seconds, Vec2 position);
ActionPtr moveBy(double seconds, Vec2 offset);
ActionPtr scaleTo(double seconds, float scale);
/// Clockwise.
ActionPtr rotateBy(double seconds, float degrees);
ActionPtr fadeIn(double seconds);
ActionPtr fadeOut(double seconds);
ActionPtr delay(double seconds);
/// Shows the pictures on a sprite one after another, then with `restore` the one that it had before.
ActionPtr animate(std::vector<std::string> pictures, double secondsPerFrame, bool restore = false);

/// What the function captures lives as long as the action, whether or not the step is ever reached.
ActionPtr call(std::function<void()> function);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

ActionPtr sequence(Actions steps);
/// Runs the steps together and lasts as long as the longest.
ActionPtr spawn(Actions steps);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
/// Aims the action at another node, which it keeps alive. With a null node it only takes its time.
ActionPtr on(Node* target, ActionPtr action);

}  // namespace act
}  // namespace engine
