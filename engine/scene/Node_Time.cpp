// A node's actions and timers. Their callbacks may start and stop others, or remove the node itself.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr double kOnce = -1;

}  // namespace

struct Node::RunningAction {
    ActionPtr action;
    uint64_t bornInFrame = 0;
    double elapsed = 0;
    bool started = false, ended = false;
};

struct Node::Timer {
    std::string key;
    std::function<void()> function;
    double remaining = 0;
    double interval = kOnce;
    uint64_t bornInFrame = 0;
    bool ended = false;
};

void Node::runAction(ActionPtr action) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), Director::instance().frame()}));
}

void Node::stopAllActions() {
    for (const auto& running : std::exchange(actions_, {})) {
        running->ended = true;
        running->action->cancel();
    }
}

void Node::advanceActions(double seconds, uint64_t frame) {
    if (actions_.empty()) return;
    for (const auto& running : std::vector(actions_)) {
        if (!onStage_ || paused_ || running->ended || running->bornInFrame == frame) continue;
        Action& action = *running->action;
        if (!std::exchange(running->started, true)) action.start(*this);
        running->elapsed += seconds;
        running->ended = running->elapsed + kTimeTolerance >= action.duration();
        action.advanceTo(*this, running->ended ? action.duration() : running->elapsed);
        if (running->ended) std::erase(actions_, running);
    }
}

void Node::schedule(const std::string& key, double interval, std::function<void()> function, double firstDelay) {
    addTimer(key, firstDelay < 0 ? interval : firstDelay, interval, std::move(function));
}

void Node::scheduleOnce(const std::string& key, double delay, std::function<void()> function) {
    addTimer(key, delay, kOnce, std::move(function));
}

void Node::addTimer(const std::string& key, double delay, double interval, std::function<void()> function) {
    unschedule(key);
    timers_.push_back(
        std::make_shared<Timer>(Timer{key, std::move(function), delay, interval, Director::instance().frame()}));
}

void Node::unschedule(const std::string& key) {
    const auto found = std::ranges::find(timers_, key, &Timer::key);
    if (found == timers_.end()) return;
    const auto timer = *found;
    timer->ended = true;
    timers_.erase(found);
}

bool Node::isScheduled(const std::string& key) const {
    return std::ranges::find(timers_, key, &Timer::key) != timers_.end();
}

void Node::advanceTimers(double seconds, uint64_t frame) {
    if (timers_.empty()) return;
    for (const auto& timer : std::vector(timers_)) {
        if (!onStage_ || paused_ || timer->ended || timer->bornInFrame == frame) continue;
        timer->remaining -= seconds;
        if (timer->remaining > kTimeTolerance) continue;
        if (timer->interval == kOnce) {
            unschedule(timer->key);
        } else {
            // Keeps the beat, but does not make up for the calls that a long frame has missed.
            timer->remaining += timer->interval;
            if (timer->remaining <= 0) timer->remaining = timer->interval;
        }
        timer->function();
    }
}

void Node::pause() {
    paused_ = true;
    for (const auto& running : actions_) running->action->cancel();
}

void Node::cleanUp() {
    stopAllActions();
    for (const auto& timer : std::exchange(timers_, {})) timer->ended = true;
    // What an action held may remove further children as it dies.
    for (Node* child : std::vector(children_)) child->cleanUp();
}

}  // namespace engine
