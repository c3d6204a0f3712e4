/*
 * Ties two sliders to the music and effect volumes held by BackGroundSoundUtils. initLayer finds
 * the widgets and loads the current volumes into them; after that a slider's move is applied at
 * once, while saving waits for the close button.
 */
#include "room/dialogs/VolumeSettingLayer.h"

#include "app/BackGroundSoundUtils.h"
#include "engine/Engine.h"

using namespace engine;

Node* VolumeSettingLayer::initLayer(const std::string& layoutFile) {
    Node* layout = addDimmedLayout(layoutFile, 128);
    layout->require<Button>("btn_exit_1")->onClick([this] { OnMenuItemClose(); });
    m_BkMusicSlider = layout->require<Slider>("ui_set_floor_bkmusic");
    m_EffectSlider = layout->require<Slider>("ui_set_floor_effect");
    for (Slider* slider : {m_BkMusicSlider, m_EffectSlider})
        slider->onChange([this, slider](int) { sliderEvent1(slider); });
    InitVolumInfo();
    return layout;
}

void VolumeSettingLayer::InitVolumInfo() {
    // The members are set before the sliders, so that a change event raised by setPercent finds
    // the same whole-number volume and passes nothing on.
    m_BkMusicVolum = BackGroundSoundUtils::GetInstance()->GetBkGroundMusicVolum();
    m_EffectVolum = BackGroundSoundUtils::GetInstance()->GetEffectVolum();
    m_BkMusicSlider->setPercent(static_cast<int>(m_BkMusicVolum));
    m_EffectSlider->setPercent(static_cast<int>(m_EffectVolum));
}

void VolumeSettingLayer::sliderEvent1(const Slider* slider) {
    const auto volume = static_cast<float>(slider->percent());
    if (slider == m_BkMusicSlider) {
        // The exchange stores the new volume and returns the old one. A move from 40 to 55 passes
        // 55 on; a second event at 55 passes nothing.
        if (std::exchange(m_BkMusicVolum, volume) != volume)
            BackGroundSoundUtils::GetInstance()->SetBkGroundMusicVolum(volume);
    } else if (std::exchange(m_EffectVolum, volume) != volume) {
        BackGroundSoundUtils::GetInstance()->SetEffectVolum(volume);
    }
}

void VolumeSettingLayer::OnMenuItemClose() {
    removeFromParent();
    // Touches no member, since the layer may be gone once it is removed from its parent.
    BackGroundSoundUtils::GetInstance()->SavePrevConfig();
}
