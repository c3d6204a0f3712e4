#pragma once

#include "engine/ui/Slider.h"
#include "widgets/ZFModelLayer.h"

/// What the hall's and the table's settings share: the two volume sliders and the close button.
class VolumeSettingLayer : public ZFModelLayer {
protected:
    /// Builds the dialog from a layout, and returns that.
    engine::Node* initLayer(const std::string& layoutFile);

private:
    void InitVolumInfo();
    /// A volume slider has moved.
    void sliderEvent1(const engine::Slider* slider);
    void OnMenuItemClose();

    engine::Slider* m_EffectSlider = nullptr;
    engine::Slider* m_BkMusicSlider = nullptr;
    float m_EffectVolum = 0;
    float m_BkMusicVolum = 0;
};
