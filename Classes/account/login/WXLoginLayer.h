#pragma once

#include "engine/scene/Layer.h"

/// An entry screen whose one button opens the guest login. Nothing opens it at present.
class WXLoginLayer final : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(create()); }
    static WXLoginLayer* create() { return engine::make<WXLoginLayer>(); }
    WXLoginLayer();
};
