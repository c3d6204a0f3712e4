#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Hands touches, keys and typed text to the nodes of the running scene.
class InputDispatcher {
public:
    /// The scene that gets the input, or null for none. A touch under way is cancelled.
    void setRoot(Node* root);
    /// Drops all input until the next `setRoot`: the scene is about to go.
    void suspend() { root_ = nullptr; }

    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();

    /// Also for each repeat of a key that is held.
    void keyPressed(Key key);
    void keyReleased(Key key);
    void textTyped(const std::string& text);

    /// Who gets the typed text and the Backspace key, or null.
    TextReceiver* textReceiver() const { return textReceiver_; }
    void setTextReceiver(TextReceiver* receiver, Rect areaOnScreen = {});
    /// Where the input method should show its candidates.
    Rect textArea() const { return textArea_; }

private:
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    std::vector<Node*> topmostFirst() const;
    void tell(const std::vector<RefPtr<Node>>& nodes, Handler handler) const;

    RefPtr<Node> root_;
    Touch touch_;
    std::vector<RefPtr<Node>> touchOwners_;
    TextReceiver* textReceiver_ = nullptr;
    Rect textArea_;
    bool backspaceTaken_ = false;
};

}  // namespace engine
