#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window onto taller content, which is dragged up and down and coasts when flung. Content shorter than the view
/// hangs from its top.
class ScrollView : public Node {
public:
    /// `content` is a node of the caller's to scroll in place of a plain one; its anchor must be (0, 0).
    explicit ScrollView(Size viewSize = {}, Node* content = nullptr);

    /// What scrolls: add children here.
    Node* content() const { return content_; }
    /// Also scrolls to the top.
    void setContentHeight(float height);

    /// How far the content's top has moved above the view's: 0 to `maxScroll()`.
    float scroll() const { return scroll_; }
    float maxScroll() const;
    void scrollTo(float distance);

protected:
    const Rect* clipRect() const override { return &window_; }
    virtual void didScroll() {}

    // The view's own touch handling, for a subclass that installs another listener.
    bool beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void endDrag();
    /// The current touch has gone far enough to scroll.
    bool isDragging() const { return dragging_; }

private:
    void coast();

    Rect window_;
    Node* content_;
    Node* thumb_;
    float scroll_ = 0;
    float speed_ = 0;  ///< Points a frame.
    float movedThisFrame_ = 0;
    bool held_ = false, dragging_ = false;
};

}  // namespace engine
