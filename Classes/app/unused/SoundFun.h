#pragma once

#include <string>

/// A smaller sound player with a mute switch, for sounds under "raw/". Only the table's idle talk playback uses it.
class SoundFun {
public:
    static SoundFun* Instance();

    /// Volumes run from 0 to 1.
    void SetSoundBackground(float volume);
    void SetSoundEffect(float volume);
    void setMute(bool mute);

    void playBackMusic(const std::string& name);
    void stopBackMusic();
    /// Pauses the music.
    void PaseBackMusic();
    void ResumeBackMusic(float /*elapsed*/) { OnResumeBackMusic(); }
    /// Resumes the music, from its beginning when it has run out.
    void OnResumeBackMusic();

    void playEffect(const std::string& name, bool preloadOnly = false);
    /// Both take the name as it is, without "raw/".
    void playEffectDirect(const std::string& name, bool preloadOnly = false);
    void playCustomEffect(const std::string& name) { playEffectDirect(name); }
    /// Gender 0 is a man.
    void playCardByGender(int gender, const std::string& name, bool preloadOnly = false);
    void PreloadEffectByGender(const std::string& name);

private:
    bool mute_ = false;
    float musicVolume_ = 0;
    float effectVolume_ = 0;
};
