#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Geometry.h"
#include "engine/scene/Input.h"
#include "engine/scene/Ref.h"

namespace engine {

class Action;
class Renderer;

/// An element of the scene graph. Its children are placed from the lower-left corner of its own box and drawn in z
/// order, those below 0 behind it. Opacity passes down to the children; colour does not.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    Node();

    // The tree

    /// Returns the child, so that making, adding and keeping it is one line.
    template <class T>
    T* addChild(T* child, int z = 0, int tag = kNoTag) {
        adopt(child, z, tag);
        return child;
    }
    /// The same, and places the child.
    template <class T>
    T* addChildAt(T* child, Vec2 position, int z = 0, int tag = kNoTag) {
        child->setPosition(position);
        return addChild(child, z, tag);
    }
    /// Also ends the actions and timers of the node and its descendants. Harmless without a parent.
    void removeFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order: by z, then by arrival.
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;

    /// The descendant of that name and class, or null. A child is preferred to a deeper node.
    template <class T = Node>
    T* find(const std::string& name) const {
        return dynamic_cast<T*>(findByName(name));
    }
    /// For a node that the layout must have. A missing one is logged and an unseen stand-in returned; never null.
    template <class T = Node>
    T* require(const std::string& name) {
        if (T* found = find<T>(name)) return found;
        T* standIn = make<T>();
        adoptStandIn(standIn, name);
        return standIn;
    }

    int zOrder() const { return z_; }
    /// Also puts the node above its siblings of the same z.
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Place and look

    /// Where the anchor point lies in the parent.
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    /// As a fraction of the size. (0, 0) for plain nodes and layers, the middle for whatever shows a picture or text.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Before scaling.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// A negative factor mirrors.
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Multiplies the node's own picture; for a label, the colour of the text.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    uint8_t opacity() const { return opacity_; }
    void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// On the stage, and visible together with all its ancestors.
    bool isShown() const;

    Transform toParent() const;
    Transform toScreen() const;
    /// A point of the screen, measured from this node's lower-left corner.
    Vec2 fromScreen(Vec2 point) const { return toScreen().inverse().apply(point); }
    Rect boundsInParent() const { return toParent().bounds({{}, size_}); }
    Rect boundsOnScreen() const { return toScreen().bounds({{}, size_}); }
    /// Whether a point of the screen lies in the node's box, and no ancestor clips it away.
    bool covers(Vec2 point) const;

    // Time. Actions and timers advance while the node is on the stage, visible or not, from the next frame on.

    void runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    bool hasActions() const { return !actions_.empty(); }

    /// Calls `function` every `interval` seconds (0: every frame), the first time after `firstDelay` when that is
    /// given. Scheduling a key again starts its timer afresh.
    void schedule(const std::string& key, double interval, std::function<void()> function, double firstDelay = -1);
    void scheduleOnce(const std::string& key, double delay, std::function<void()> function);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    /// Halts this node's own actions and timers, at once and for good.
    void pause();

    // Input. A hidden node is offered no touch and no key.

    void setTouchListener(TouchListener listener);
    /// Every listening node hears every key that is let go, the topmost first.
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }
    virtual void onKeyReleased(Key) {}

    // The stage

    bool isOnStage() const { return onStage_; }

protected:
    ~Node() override;

    /// The node has come on the stage, or has left it: by removal, or with its scene, which may be one that only
    /// waits beneath a pushed scene. Overriders need not call these.
    virtual void onEnter() {}
    virtual void onExit() {}

    /// Draws the node's own picture into its box. `opacity` is 0 to 1 and includes the ancestors'.
    virtual void draw(Renderer&, const Transform& /*toScreen*/, float /*opacity*/) {}
    /// The rectangle, in the node's own coordinates, outside which nothing of it is seen or touched; or null.
    virtual const Rect* clipRect() const { return nullptr; }

private:
    friend class Director;
    friend class InputDispatcher;
    struct RunningAction;
    struct Timer;

    void adopt(Node* child, int z, int tag);
    void adoptStandIn(Node* standIn, const std::string& name);
    void insertByZ(Node* child);
    Node* findByName(const std::string& name) const;
    void enter();
    void exit();
    void cleanUp();
    void advanceTimers(double seconds, uint64_t frame);
    void advanceActions(double seconds, uint64_t frame);
    void addTimer(const std::string& key, double delay, double interval, std::function<void()> function);
    void render(Renderer& renderer, const Transform& parentToScreen, float parentOpacity);
    /// Appends this node and its descendants in drawing order.
    void flatten(std::vector<Node*>& nodes, bool visibleOnly);

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::string name_;
    int z_ = 0;
    int tag_ = kNoTag;
    Vec2 position_, anchor_, scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    Color color_ = kWhite;
    uint8_t opacity_ = 255;
    bool visible_ = true, onStage_ = false, paused_ = false, keysEnabled_ = false;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::shared_ptr<const TouchListener> touchListener_;
};

}  // namespace engine
