#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node the size of the screen.
class Layer : public Node {
public:
    Layer();

    /// From now on nothing beneath the layer can be touched while it is visible.
    void swallowTouches();
};

/// A rectangle of one colour, the whole screen unless sized otherwise. The colour's alpha is its own and does not
/// pass down to its children.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = kBlack) { setColor(color); }
    ColorLayer(Color color, Size size) : ColorLayer(color) { setSize(size); }

protected:
    void draw(Renderer& renderer, const Transform& toScreen, float opacity) override;
};

/// Shows its children only inside a rectangle of its own coordinates.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Rect window = {}) : window_(window) {}

protected:
    const Rect* clipRect() const override { return &window_; }

private:
    Rect window_;
};

/// The root of what is on the screen.
class Scene : public Layer {
public:
    /// A new scene with `content` as its only child.
    static Scene* holding(Node* content);
};

}  // namespace engine
