#pragma once

#include "engine/ui/Button.h"
#include "room/dialogs/VolumeSettingLayer.h"

/// Hears the table's settings.
class ShenqingJiesan_Room_Event_Lisnter {
public:
    /// The player asks the others to dissolve the room.
    virtual void On_User_Shenqing_Jiesan_Room_Request() = 0;
    /// 1 mutes the other players' voice messages, 0 plays them.
    virtual void On_Jingying_Guangbi_YuYin(int muted) = 0;

protected:
    ~ShenqingJiesan_Room_Event_Lisnter() = default;
};

/// The table's settings: volumes, voice messages, the language of the calls, and the request to dissolve the room.
class MajiangGameSettingLayer : public VolumeSettingLayer {
public:
    static MajiangGameSettingLayer* create(int voiceMuted);
    explicit MajiangGameSettingLayer(int voiceMuted);

    void SetLisnter(ShenqingJiesan_Room_Event_Lisnter* listener) { m_Lisnter = listener; }

    void onKeyReleased(engine::Key key) override;

private:
    /// The box that mutes voice messages.
    void onMenuSelect_Yuyin_Jingying(bool selected);
    /// Mandarin.
    void onLanguageSelect1();
    /// The Chaoshan dialect.
    void onLanguageSelect2();
    void showLanguage();
    /// The dissolve button.
    void onMenuJieSang();

    /// Voice messages are muted.
    int m_IsYuyinJingying;
    /// Mandarin.
    engine::Button* m_PutonghuBtn = nullptr;
    /// The Chaoshan dialect.
    engine::Button* m_ChansanhuaBtn = nullptr;
    ShenqingJiesan_Room_Event_Lisnter* m_Lisnter = nullptr;
};
