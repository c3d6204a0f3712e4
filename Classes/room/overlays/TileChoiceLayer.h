#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

/// A row of tile groups above the own hand, of which the player taps one or cancels. Its owner shows and hides it.
class TileChoiceLayer : public engine::Layer {
protected:
    TileChoiceLayer(float cancelX, float cancelScale);

    void clearOptions();
    /// Adds a button that shows the tiles, with its middle at `x`.
    engine::Button* addOption(float x, const std::vector<int>& tiles);
    virtual void OnMenuCancel() = 0;

private:
    engine::Node* m_SelectLayer;
};
