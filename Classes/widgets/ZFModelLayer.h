#pragma once

#include "engine/scene/Layer.h"

/// Told when a modal layer has gone, so that the screen beneath it can take the back key again.
class ITopKeybackLayerListener {
public:
    virtual void OnTopKeybackLayerExit() = 0;
    virtual void OnJumpedToNewTopLayer() {}

protected:
    ~ITopKeybackLayerListener() = default;
};

/// Base of the modal layers: it blocks every touch beneath it and closes on the back key.
class ZFModelLayer : public engine::Layer {
public:
    ZFModelLayer();

    /// Who is told when the layer leaves the stage, whatever the cause.
    void setTopKeybackListner(ITopKeybackLayerListener* listener) { m_TopKeybackListner = listener; }

    /// Shows a timed tip over this layer.
    void ShowTipTextDlgAuto2(const std::string& text, engine::Vec2 position, float seconds, float fontSize);

    /// Removes the layer on the next frame.
    void onKeyReleased(engine::Key key) override;

protected:
    /// What most pop-ups are made of: black of that alpha over the screen at z 0, and a layout at z 1, which it
    /// returns.
    engine::Node* addDimmedLayout(const std::string& layoutFile, uint8_t dimAlpha);

    /// An overrider calls this too.
    void onExit() override;

private:
    ITopKeybackLayerListener* m_TopKeybackListner = nullptr;
};
