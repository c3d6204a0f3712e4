#include "room/dialogs/MajiangGameSettingLayer.h"

#include "app/BackGroundSoundUtils.h"
#include "engine/Engine.h"
#include "widgets/CustomButton.h"

using namespace engine;

namespace {

BackGroundSoundUtils& sound() {
    return *BackGroundSoundUtils::GetInstance();
}

}  // namespace

MajiangGameSettingLayer* MajiangGameSettingLayer::create(int voiceMuted) {
    return make<MajiangGameSettingLayer>(voiceMuted);
}

MajiangGameSettingLayer::MajiangGameSettingLayer(int voiceMuted) : m_IsYuyinJingying(voiceMuted) {
    Node* layout = addDimmedLayout("set_2.csb", 128);
    layout->require<Button>("btn_exit_1")->onClick([this] { OnMenuItemClose(); });
    layout->require<Button>("btn_set_jeisan")->onClick([this] { onMenuJieSang(); });

    m_BkMusicSlider = layout->require<Slider>("ui_set_floor_bkmusic");
    m_EffectSlider = layout->require<Slider>("ui_set_floor_effect");
    for (Slider* slider : {m_BkMusicSlider, m_EffectSlider}) slider->onChange([this, slider](int) { sliderEvent1(slider); });
    InitVolumInfo();

    if (auto* mute = layout->find<CheckBox>("CheckBox_gbi_yuyin")) {
        mute->setSelected(m_IsYuyinJingying != 0);
        mute->onToggle([this](bool selected) { onMenuSelect_Yuyin_Jingying(selected); });
    }

    m_PutonghuBtn = layout->require<Button>("Button_putonghu");
    m_ChansanhuaBtn = layout->require<Button>("Button_chansanhua");
    m_PutonghuBtn->onClick([this] { onLanguageSelect1(); });
    m_ChansanhuaBtn->onClick([this] { onLanguageSelect2(); });
    for (const char* name : {"Button_putonghu", "Button_chansanhua", "setting_yuyan_ttf_15"}) {
        layout->require(name)->setVisible(true);
    }
    showLanguage();
    // A touch that slides off a language button sets its look too, without a click.
    schedule("language", 0, [this] { showLanguage(); });
}

void MajiangGameSettingLayer::InitVolumInfo() {
    m_BkMusicVolum = sound().GetBkGroundMusicVolum();
    m_EffectVolum = sound().GetEffectVolum();
    m_BkMusicSlider->setPercent(static_cast<int>(m_BkMusicVolum));
    m_EffectSlider->setPercent(static_cast<int>(m_EffectVolum));
}

void MajiangGameSettingLayer::sliderEvent1(const Slider* slider) {
    const auto volume = static_cast<float>(slider->percent());
    if (slider == m_BkMusicSlider) {
        if (std::exchange(m_BkMusicVolum, volume) != volume) sound().SetBkGroundMusicVolum(volume);
    } else if (std::exchange(m_EffectVolum, volume) != volume) {
        sound().SetEffectVolum(volume);
    }
}

void MajiangGameSettingLayer::onMenuSelect_Yuyin_Jingying(bool selected) {
    m_IsYuyinJingying = selected;
    if (m_Lisnter) m_Lisnter->On_Jingying_Guangbi_YuYin(m_IsYuyinJingying);
}

void MajiangGameSettingLayer::onLanguageSelect1() {
    sound().setIsUseChaoshan(false);
    showLanguage();
}

void MajiangGameSettingLayer::onLanguageSelect2() {
    sound().setIsUseChaoshan(true);
    showLanguage();
}

void MajiangGameSettingLayer::showLanguage() {
    const bool dialect = sound().getIsUseChaoshan();
    CustomButton(*(dialect ? m_ChansanhuaBtn : m_PutonghuBtn)).showNormal();
    CustomButton(*(dialect ? m_PutonghuBtn : m_ChansanhuaBtn)).showPressed();
}

void MajiangGameSettingLayer::onMenuJieSang() {
    if (m_Lisnter) m_Lisnter->On_User_Shenqing_Jiesan_Room_Request();
    removeFromParent();
}

void MajiangGameSettingLayer::OnMenuItemClose() {
    removeFromParent();
    sound().SavePrevConfig();
}

void MajiangGameSettingLayer::onKeyReleased(Key) {
    removeFromParent();
}
