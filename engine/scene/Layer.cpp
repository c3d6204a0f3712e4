#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setSize(Director::instance().designSize());
}

void Layer::swallowTouches() {
    setTouchListener({.swallows = true, .began = [](const Touch&) { return true; }});
}

void ColorLayer::draw(Renderer& renderer, const Transform& toScreen, float opacity) {
    renderer.fill(toScreen.bounds({{}, size()}), color(), opacity);
}

Scene* Scene::holding(Node* content) {
    Scene* scene = make<Scene>();
    scene->addChild(content);
    return scene;
}

}  // namespace engine
