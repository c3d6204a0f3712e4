#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child that a model still holds lives on, without its actions, which might hold it for ever.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->cleanUp();
    }
}

void Node::adopt(Node* child, int z, int tag) {
    if (child->parent_) child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    if (tag != kNoTag) child->tag_ = tag;
    insertByZ(child);
    if (onStage_) child->enter();
}

void Node::adoptStandIn(Node* standIn, const std::string& name) {
    log::missing("layout node", name);
    Node* hidden = addChild(make<Node>());
    hidden->setVisible(false);
    hidden->addChild(standIn);
}

void Node::insertByZ(Node* child) {
    children_.emplace(std::ranges::upper_bound(children_, child->z_, {}, [](const Node* n) { return n->z_; }), child);
}

void Node::setZOrder(int z) {
    z_ = z;
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->insertByZ(this);
}

void Node::removeFromParent() {
    exit();
    cleanUp();
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(children_)) child->removeFromParent();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](const Node* child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    for (const Node* child : children_) {
        if (Node* found = child->findByName(name)) return found;
    }
    return nullptr;
}

// The handlers may add and remove nodes, so both walks go over a copy.

void Node::enter() {
    if (std::exchange(onStage_, true)) return;
    for (Node* child : std::vector(children_)) {
        if (onStage_ && child->parent_ == this) child->enter();
    }
    if (onStage_) onEnter();
}

void Node::exit() {
    if (!std::exchange(onStage_, false)) return;
    for (Node* child : std::vector(children_)) child->exit();
    onExit();
}

bool Node::isShown() const {
    return onStage_ && visible_ && (!parent_ || parent_->isShown());
}

Transform Node::toParent() const {
    Transform t{scale_.x, 0, 0, scale_.y, 0, 0};
    if (rotation_ != 0) {
        const float angle = -rotation_ * std::numbers::pi_v<float> / 180;
        t = Transform{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0} * t;
    }
    const Vec2 origin = position_ - t.apply({anchor_.x * size_.width, anchor_.y * size_.height});
    t.tx = origin.x;
    t.ty = origin.y;
    return t;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::covers(Vec2 point) const {
    for (const Node* node = this; node; node = node->parent_) {
        const Rect* clip = node->clipRect();
        if (clip && !clip->contains(node->fromScreen(point))) return false;
    }
    return Rect{{}, size_}.contains(fromScreen(point));
}

void Node::setTouchListener(TouchListener listener) {
    touchListener_ = std::make_shared<const TouchListener>(std::move(listener));
}

void Node::render(Renderer& renderer, const Transform& parentToScreen, float parentOpacity) {
    if (!visible_ || opacity_ == 0) return;
    const Transform transform = parentToScreen * toParent();
    const float opacity = parentOpacity * opacity_ / 255;
    const Rect* clip = clipRect();
    if (clip) renderer.pushClip(transform.bounds(*clip));

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->render(renderer, transform, opacity);
    draw(renderer, transform, opacity);
    for (; child != children_.end(); ++child) (*child)->render(renderer, transform, opacity);

    if (clip) renderer.popClip();
}

void Node::flatten(std::vector<Node*>& nodes, bool visibleOnly) {
    if (visibleOnly && !visible_) return;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->flatten(nodes, visibleOnly);
    nodes.push_back(this);
    for (; child != children_.end(); ++child) (*child)->flatten(nodes, visibleOnly);
}

}  // namespace engine
