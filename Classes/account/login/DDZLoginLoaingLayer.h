#pragma once

#include "engine/scene/Layer.h"

/// A loading bar that fills again and again. Nothing shows it at present.
class DDZLoginLoaingLayer final : public engine::Layer {
public:
    static DDZLoginLoaingLayer* create() { return engine::make<DDZLoginLoaingLayer>(); }
    DDZLoginLoaingLayer();
};
