#include "engine/scene/InputDispatcher.h"

#include <algorithm>

namespace engine {

void InputDispatcher::setRoot(Node* root) {
    touchCancelled();
    root_ = root;
}

std::vector<Node*> InputDispatcher::topmostFirst() const {
    std::vector<Node*> nodes;
    if (root_) root_->flatten(nodes, true);
    std::ranges::reverse(nodes);
    return nodes;
}

void InputDispatcher::touchBegan(Vec2 location) {
    touchCancelled();
    touch_ = {location, location, location};
    for (Node* node : topmostFirst()) {
        // A copy, since the handler may give the node another listener.
        const auto listener = node->touchListener_;
        if (!listener || !listener->began || !node->isOnStage() || !listener->began(touch_)) continue;
        touchOwners_.emplace_back(node);
        if (listener->swallows) break;
    }
}

void InputDispatcher::touchMoved(Vec2 location) {
    if (!root_) return;
    touch_.previous = std::exchange(touch_.location, location);
    tell(std::vector(touchOwners_), &TouchListener::moved);
}

void InputDispatcher::touchEnded(Vec2 location) {
    touch_.previous = std::exchange(touch_.location, location);
    tell(std::exchange(touchOwners_, {}), root_ ? &TouchListener::ended : &TouchListener::cancelled);
}

void InputDispatcher::touchCancelled() {
    tell(std::exchange(touchOwners_, {}), &TouchListener::cancelled);
}

void InputDispatcher::tell(const std::vector<RefPtr<Node>>& nodes, Handler handler) const {
    for (const Node* node : nodes) {
        const auto listener = node->touchListener_;
        if (node->isOnStage() && *listener.*handler) (*listener.*handler)(touch_);
    }
}

void InputDispatcher::keyPressed(Key key) {
    if (key != Key::Backspace || !textReceiver_) return;
    backspaceTaken_ = true;
    textReceiver_->deleteBackward();
}

void InputDispatcher::keyReleased(Key key) {
    if (key == Key::Backspace && std::exchange(backspaceTaken_, false)) return;
    // Chosen beforehand: a screen that listens again because its dialog has just closed must not get the same key.
    std::vector<Node*> listeners = topmostFirst();
    std::erase_if(listeners, [](const Node* node) { return !node->keysEnabled_; });
    for (Node* node : listeners) {
        if (root_ && node->isOnStage() && node->keysEnabled_) node->onKeyReleased(key);
    }
}

void InputDispatcher::textTyped(const std::string& text) {
    if (textReceiver_) textReceiver_->insertText(text);
}

void InputDispatcher::setTextReceiver(TextReceiver* receiver, Rect areaOnScreen) {
    textReceiver_ = receiver;
    textArea_ = areaOnScreen;
}

}  // namespace engine
