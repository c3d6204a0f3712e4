#include <algorithm>
#include <map>

#include "app/BackGroundSoundUtils.h"
#include "engine/audio/Audio.h"

void BackGroundSoundUtils::pauseAllEffects() {
    engine::audio::pauseAllEffects();
}

void BackGroundSoundUtils::StopBKMusic() {
    currentMusic_.clear();
    engine::audio::stopMusic();
}

void BackGroundSoundUtils::preLoadEffect(const std::string& name) {
    engine::audio::preloadEffect(name);
}

void BackGroundSoundUtils::PlayGameSoundByTag(int tag) {
    static const std::map<int, const char*> kSounds = {
        {1100, "music/g_cmp_anim.ogg"},
        {1101, "music/g_cmp_anim2.ogg"},
        {1102, "music/g_cmp_fire.ogg"},
        {1105, "music/g_cmp_suc.ogg"},
        {1107, "music/g_alarm.ogg"},
        {1108, "music/g_deal.ogg"},
        {1121, "music/cmts.ogg"},
        {1131, "music/ydcm.ogg"},
        {1135, "music/kp.ogg"},
        {1151, "music/qp.ogg"},
        {1164, "music/kp.ogg"},
        {1170, "music/kdwj.ogg"},
        {1301, "music/effect/g_egg.ogg"},
        {1302, "music/effect/game_bomb.ogg"},
        {3001, "music/dezhuo/call_girl.ogg"},
        {3002, "music/dezhuo/raise_girl.ogg"},
        {3003, "music/dezhuo/allin_girl.ogg"},
        {3011, "music/dezhuo/call_boy.ogg"},
        {3012, "music/dezhuo/raise_boy.ogg"},
        {3013, "music/dezhuo/allin_boy.ogg"},
    };
    if (const auto sound = kSounds.find(tag); sound != kSounds.end()) PlayEffect(sound->second);
}

void BackGroundSoundUtils::PlayJiaZhuEffect(int sex) {
    PlayEffect(sex ? "music/m_add.ogg" : "music/f_add.ogg");
}

void BackGroundSoundUtils::PlayKanpaiEffect(int sex) {
    PlayEffect(sex ? "music/m_watch.ogg" : "music/f_watch.ogg");
}

void BackGroundSoundUtils::PlayFangqiEffect(int sex) {
    PlayEffect(sex ? "music/m_giveup.ogg" : "music/f_giveup.ogg");
}

void BackGroundSoundUtils::PlayBipaiEffect(int sex) {
    PlayEffect(sex ? "music/m_cmp.ogg" : "music/f_cmp.ogg");
}

void BackGroundSoundUtils::Play_DZPK_FangqiEffect(int sex) {
    PlayEffect(sex ? "music/dezhuo/fold_boy.ogg" : "music/dezhuo/fold_girl.ogg");
}

void BackGroundSoundUtils::PlayGengZhuEffect(int sex, int count) {
    static constexpr const char* kMan[] = {"music/m_follow1.ogg", "music/m_follow2.ogg", "music/m_follow3.ogg"};
    static constexpr const char* kWoman[] = {"music/f_follow1.ogg", "music/f_follow2.ogg", "music/f_follow3.ogg"};
    PlayEffect((sex ? kMan : kWoman)[std::clamp(count, 1, 3) - 1]);
}

void BackGroundSoundUtils::PlayJiaodizhuEffect(int) {
    PlayEffect("music/jiaoqiangdizhu/call_jiaodizhu.ogg");
}

void BackGroundSoundUtils::PlayBuJiaodizhuEffect(int, bool second) {
    PlayEffect(second ? "music/jiaoqiangdizhu/call_bujiao_2.ogg" : "music/jiaoqiangdizhu/call_bujiao.ogg");
}

void BackGroundSoundUtils::PlayQiangdizhuEffect(int, bool first, bool again) {
    PlayEffect(first && !again ? "music/jiaoqiangdizhu/call_qiangdizhu_2.ogg"
                               : "music/jiaoqiangdizhu/call_qiangdizhu.ogg");
}

void BackGroundSoundUtils::PlayBuQiangdizhuEffect(int) {
    PlayEffect("music/jiaoqiangdizhu/call_buqiang.ogg");
}

void BackGroundSoundUtils::PlayJiabeiEffect(int) {
    PlayEffect("music/jiaoqiangdizhu/Woman_jiabei.mp3");
}

void BackGroundSoundUtils::PlayBujiabeiEffect(int) {
    PlayEffect("music/jiaoqiangdizhu/Woman_bujiabei.mp3");
}

void BackGroundSoundUtils::PlaySuperjiabeiEffect(int) {
    PlayEffect("music/jiaoqiangdizhu/women_chaojijiabei.mp3");
}
