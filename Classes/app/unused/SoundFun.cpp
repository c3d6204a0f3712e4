/*
 * Plays music and effects through the engine's audio calls, with one shared instance that holds
 * the mute switch and both volumes. Muting sends a music volume of 0 but keeps the wanted volume,
 * so that unmuting can send it again. Effects are instead dropped before they start.
 */
#include "app/unused/SoundFun.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"

using namespace engine;

namespace {

constexpr char kFolder[] = "raw/";

}  // namespace

SoundFun* SoundFun::Instance() {
    static SoundFun instance;
    return &instance;
}

void SoundFun::SetSoundBackground(float volume) {
    audio::setMusicVolume(mute_ ? 0 : volume);
    musicVolume_ = volume;
}

void SoundFun::SetSoundEffect(float volume) {
    // Squared on the way out, so 0.5 reaches the engine as 0.25. The field keeps the unsquared
    // volume, or each change of mute would square it again.
    audio::setEffectsVolume(volume * volume);
    effectVolume_ = volume;
}

void SoundFun::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    // Reads `mute_`, so the switch has to change first.
    SetSoundBackground(musicVolume_);
    SetSoundEffect(effectVolume_);
    settings::setBool("Mute", mute);
}

void SoundFun::playBackMusic(const std::string& name) {
    audio::playMusic(kFolder + name, true);
}

void SoundFun::stopBackMusic() {
    audio::stopMusic();
}

void SoundFun::PaseBackMusic() {
    audio::pauseMusic();
}

void SoundFun::OnResumeBackMusic() {
    audio::resumeMusic();
    if (audio::status().musicState != audio::MusicState::Playing) audio::rewindMusic();
}

void SoundFun::playEffect(const std::string& name, bool preloadOnly) {
    playEffectDirect(kFolder + name, preloadOnly);
}

void SoundFun::playEffectDirect(const std::string& name, bool preloadOnly) {
    // Mute skips preloading too, so nothing is loaded ahead while it is on.
    if (mute_) return;
    preloadOnly ? audio::preloadEffect(name) : audio::playEffect(name);
}

void SoundFun::playCardByGender(int gender, const std::string& name, bool preloadOnly) {
    playEffect((gender ? "F_" : "M_") + name, preloadOnly);
}

void SoundFun::PreloadEffectByGender(const std::string& name) {
    playCardByGender(0, name, true);
    playCardByGender(1, name, true);
}
