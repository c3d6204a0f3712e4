/*
 * Builds the actions that change a node over time. An action is started on a target and then told,
 * through advanceTo, how many seconds have passed since that start. Tween turns those seconds into
 * a fraction for a step function, while Timeline and Repeat turn them into the own time of the
 * actions they hold, so that compositions can nest. The functions at the end wrap these classes.
 * An action keeps the state of its run, so start must come before advanceTo, and one object cannot
 * serve two runs at once.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

/// Changes the target as a function of the fraction of its time that has passed.
class Tween : public Action {
public:
    using Step = std::function<void(float fraction)>;
    /// Reads the target's starting state and returns the step.
    using Begin = std::function<Step(Node&)>;

    Tween(double seconds, Begin begin) : seconds_(std::max(seconds, 0.0)), begin_(std::move(begin)) {}

    double duration() const override { return seconds_; }
    // The starting state is read here and not at construction, so a later step of a sequence
    // begins from what the earlier ones left.
    void start(Node& target) override { step_ = begin_(target); }
    // An action without length goes straight to its end, which also avoids dividing by zero.
    void advanceTo(Node&, double elapsed) override { step_(seconds_ > 0 ? elapsed / seconds_ : 1); }

private:
    double seconds_;
    Begin begin_;
    Step step_;
};

ActionPtr tween(double seconds, Tween::Begin begin) {
    return std::make_shared<Tween>(seconds, std::move(begin));
}

ActionPtr instant(std::function<void(Node&)> effect) {
    // The step refers to the effect held by the outer function, which the Tween keeps in begin_
    // for as long as it keeps the step.
    return tween(0, [effect = std::move(effect)](Node& node) { return [&](float) { effect(node); }; });
}

ActionPtr fadeTo(double seconds, float opacity) {
    return tween(seconds, [opacity](Node& node) {
        return
            [&node, opacity, from = float(node.opacity())](float t) { node.setOpacity(std::lerp(from, opacity, t)); };
    });
}

/// Steps that each begin at a time of their own: one after another in a sequence, all at once in a spawn.
class Timeline : public Action {
public:
    Timeline(Actions actions, bool together) {
        for (ActionPtr& action : actions) {
            // Steps of 1 s and 2 s begin at 0 and 1 in a sequence, which lasts 3 s; in a spawn
            // both begin at 0 and it lasts 2 s.
            const double begin = together ? 0 : duration_;
            duration_ = std::max(duration_, begin + action->duration());
            steps_.push_back({std::move(action), begin});
        }
    }

    double duration() const override { return duration_; }

    void start(Node&) override {
        cancelled_ = false;
        // Clearing the flags lets a Repeat run the same steps again. The steps themselves start
        // only when their time comes.
        for (Step& step : steps_) step.started = step.ended = false;
    }

    void advanceTo(Node& target, double elapsed) override {
        for (Step& step : steps_) {
            const double own = elapsed - step.begin;
            // Beginnings never decrease along the list, so the first step that is not yet due ends
            // the search. Cancellation is checked at each step because the one before may have
            // caused it.
            if (cancelled_ || own + kTimeTolerance < 0) return;
            if (step.ended) continue;
            if (!std::exchange(step.started, true)) step.action->start(target);
            step.ended = own + kTimeTolerance >= step.action->duration();
            // A finished step gets exactly its full length, however late the frame. With steps of
            // 1 s and 2 s in sequence, a frame at 1.3 s ends the first at 1 s and starts the
            // second at 0.3 s.
            step.action->advanceTo(target, step.ended ? step.action->duration() : std::max(own, 0.0));
        }
    }

    void cancel() override {
        cancelled_ = true;
        for (Step& step : steps_) step.action->cancel();
    }

private:
    struct Step {
        ActionPtr action;
        double begin;
        bool started = false, ended = false;
    };

    std::vector<Step> steps_;
    double duration_ = 0;
    bool cancelled_ = false;
};

class Repeat : public Action {
public:
    // A round takes at least a moment, or repeating for ever would never return.
    Repeat(ActionPtr action, double times)
        : action_(std::move(action)), round_(std::max(action_->duration(), 0.001)), times_(times) {}

    double duration() const override { return round_ * times_; }

    void start(Node& target) override {
        cancelled_ = false;
        done_ = 0;
        action_->start(target);
    }

    void advanceTo(Node& target, double elapsed) override {
        // A late frame catches up on whole rounds: with rounds of 1 s and 2.5 s elapsed, two
        // rounds finish and the third is started and advanced to 0.5 s.
        while (!cancelled_ && done_ < times_) {
            const double own = elapsed - done_ * round_;
            if (own + kTimeTolerance < round_) {
                // An action without length waits for the end of its round; advancing it here could
                // apply its effect more than once.
                if (action_->duration() > 0) action_->advanceTo(target, std::max(own, 0.0));
                return;
            }
            action_->advanceTo(target, action_->duration());
            // The round just finished may have cancelled this action, which must then not start
            // again.
            if (++done_ < times_ && !cancelled_) action_->start(target);
        }
    }

    void cancel() override {
        cancelled_ = true;
        action_->cancel();
    }

private:
    // Must stay declared before round_, whose initializer reads the duration through this member
    // after the parameter has been moved from.
    ActionPtr action_;
    double round_, times_, done_ = 0;
    bool cancelled_ = false;
};

// Runs an action on a node of its own instead of the one it is started on, and holds a reference
// to that node meanwhile.
class Aimed : public Action {
public:
    Aimed(Node* target, ActionPtr action) : target_(target), action_(std::move(action)) {}

    double duration() const override { return action_->duration(); }
    void start(Node&) override { action_->start(*target_); }
    void advanceTo(Node&, double elapsed) override { action_->advanceTo(*target_, elapsed); }
    void cancel() override { action_->cancel(); }

private:
    RefPtr<Node> target_;
    ActionPtr action_;
};

}  // namespace

ActionPtr moveTo(double seconds, Vec2 position) {
    return tween(seconds, [position](Node& node) {
        return [&node, position, from = node.position()](float t) {
            node.setPosition({std::lerp(from.x, position.x, t), std::lerp(from.y, position.y, t)});
        };
    });
}

ActionPtr moveBy(double seconds, Vec2 offset) {
    // Adds to wherever the node is, so that a bobbing marker can be moved while it bobs.
    return tween(seconds, [offset](Node& node) {
        // Only the share since the last call is added: for an offset of 10, fractions 0.3 and then
        // 0.5 add 3 and then 2.
        return [&node, offset, last = 0.0f](float t) mutable {
            node.setPosition(node.position() + offset * (t - std::exchange(last, t)));
        };
    });
}

ActionPtr scaleTo(double seconds, float scale) {
    return tween(seconds, [scale](Node& node) {
        return [&node, scale, from = node.scale()](float t) {
            node.setScale(std::lerp(from.x, scale, t), std::lerp(from.y, scale, t));
        };
    });
}

ActionPtr rotateBy(double seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // Dropping whole turns keeps the angle small, so endless rotation does not lose float
        // precision: a start at 440 becomes 80.
        return [&node, degrees, from = std::fmod(node.rotation(), 360.0f)](float t) {
            node.setRotation(from + degrees * t);
        };
    });
}

ActionPtr fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr delay(double seconds) {
    return tween(seconds, [](Node&) { return [](float) {}; });
}

ActionPtr animate(std::vector<std::string> pictures, double secondsPerFrame, bool restore) {
    // Computed before the list is moved into the function below.
    const double seconds = secondsPerFrame * pictures.size();
    return tween(seconds, [pictures = std::move(pictures), restore](Node& node) -> Tween::Step {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || pictures.empty()) return [](float) {};
        return [sprite, &pictures, last = restore ? sprite->picture() : pictures.back()](float t) {
            // With 4 pictures, a fraction of 0.5 gives index 2. A fraction of 1 gives 4, past the
            // end, which selects the closing picture: the original one when restoring, otherwise
            // the last of the list.
            const auto index = static_cast<size_t>(t * pictures.size());
            const std::string& picture = index < pictures.size() ? pictures[index] : last;
            if (picture != sprite->picture()) sprite->setPicture(picture);
        };
    });
}

ActionPtr call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(Actions steps) {
    return std::make_shared<Timeline>(std::move(steps), false);
}

ActionPtr spawn(Actions steps) {
    return std::make_shared<Timeline>(std::move(steps), true);
}

ActionPtr repeat(ActionPtr action, int times) {
    return std::make_shared<Repeat>(std::move(action), std::max(times, 0));
}

ActionPtr forever(ActionPtr action) {
    // The round count never reaches infinity, so only cancelling ends it.
    return std::make_shared<Repeat>(std::move(action), std::numeric_limits<double>::infinity());
}

ActionPtr on(Node* target, ActionPtr action) {
    // Without a target, a delay of the same length keeps the timing of a surrounding sequence.
    return target ? std::make_shared<Aimed>(target, std::move(action)) : delay(action->duration());
}

}  // namespace engine::act
