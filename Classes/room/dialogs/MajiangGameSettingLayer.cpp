/*
 * Adds the voice-message box, the language buttons and the dissolve button to the volume settings.
 * The language lives in the shared sound object, and `showLanguage` redraws both buttons from
 * there. The mute state is kept in the layer and passed to the listener on each toggle.
 */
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
    Node* layout = initLayer("set_2.csb");
    layout->require<Button>("btn_set_jeisan")->onClick([this] { onMenuJieSang(); });

    // The box is optional in the layout, unlike the buttons fetched with `require`. Its state is
    // set before the handler is attached, so opening the settings does not report a toggle.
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

void MajiangGameSettingLayer::onMenuSelect_Yuyin_Jingying(bool selected) {
    // The bool is stored as 1 or 0, the values the listener expects.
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
    // The language in use has the normal look and the other one the pressed look, so the two calls
    // must stay opposite.
    const bool dialect = sound().getIsUseChaoshan();
    CustomButton(*(dialect ? m_ChansanhuaBtn : m_PutonghuBtn)).showNormal();
    CustomButton(*(dialect ? m_PutonghuBtn : m_ChansanhuaBtn)).showPressed();
}

void MajiangGameSettingLayer::onMenuJieSang() {
    // This only passes on the request; the settings close without waiting for the other players'
    // answer.
    if (m_Lisnter) m_Lisnter->On_User_Shenqing_Jiesan_Room_Request();
    removeFromParent();
}

// Whichever key is released, the settings close.
void MajiangGameSettingLayer::onKeyReleased(Key) {
    removeFromParent();
}
