#pragma once

#include <string>

#include "engine/platform/Files.h"

/// The sound settings, and the one way in which screens play music, effects and spoken calls. Engine thread only.
class BackGroundSoundUtils {
public:
    /// What a spoken call says. The first four are the suits of the tile encoding.
    enum CallKind {
        kCallCharacters = 1,
        kCallDots,
        kCallBamboo,
        kCallHonour,
        kCallPung,
        kCallKong,
        kCallChow,
        kCallWin,
        kCallSelfDrawnWin,
    };

    static BackGroundSoundUtils* GetInstance();

    /// Volumes run from 0 to 100, and every change is saved. A slider makes many, so none waits for the disk.
    void SetBkGroundMusicVolum(float volume);
    void SetEffectVolum(float volume);
    float GetBkGroundMusicVolum() const { return static_cast<float>(musicVolume_); }
    float GetEffectVolum() const { return static_cast<float>(effectVolume_); }
    /// Saves, and waits for the disk.
    void SavePrevConfig() const;

    /// Leaves the music alone when it is already the one playing.
    void PlayBkGroundMusic(const std::string& name, bool loop);
    /// After this, `PlayBkGroundMusic` starts even the same music from its beginning.
    void pauseBkGroundMusic();
    void ResumeBkGroundMusic();

    void PlayEffect(const std::string& name);
    /// Plays a file given by its full path, such as a voice message.
    void PlayFullNameEffect(const std::string& path);
    void stopAllEffect();
    /// Effects are switched off while the app is in the background.
    void SetEfftNeedPlay(bool on);

    /// The voice pack: Chaoshan dialect or, as at every start, Mandarin.
    void setIsUseChaoshan(bool chaoshan) { useChaoshan_ = chaoshan; }
    bool getIsUseChaoshan() const { return useChaoshan_; }
    /// Speaks a discard (chupai) or a claim, as a man for sex 1. `rank` counts for the four suits only.
    void playChupaiSound(int sex, int kind, int rank);
    /// The call's resource in the voice pack of the moment; "" when there is no such call.
    std::string callSoundPath(int sex, int kind, int rank) const;
    /// The call's file in a voice folder; "" when there is no such call.
    std::string getNeedPlaySoundName(int kind, int rank) const;
    /// Preloads the deal (fapai) effects, of which there are none.
    void preLoadFapaiEffect() {}

    // No mahjong screen uses the rest (unused/BackGroundSoundUtils_Unused.cpp).

    void Init() {}
    void setViratorEffect(bool on) { vibrate_ = on; }
    bool GetViratorEffect() const { return vibrate_; }
    void Vibrator(int /*milliseconds*/) {}
    bool getEffectSoundPlay() const { return effectsEnabled_; }
    bool getBkGroundMusicPlay() const { return true; }
    void ChangEffectSoundPlay() { SetEfftNeedPlay(!effectsEnabled_); }
    void ChangeBkGroundMusic() {}
    void pauseAllEffects();
    void StopBKMusic();
    void preLoadEffect(const std::string& name);

    /// Effects of the card games; sex 0 is a woman.
    void PlayGameSoundByTag(int tag);
    void PlayJiaZhuEffect(int sex);                              ///< Raise.
    void PlayKanpaiEffect(int sex);                              ///< Look at the cards.
    void PlayFangqiEffect(int sex);                              ///< Fold.
    void PlayBipaiEffect(int sex);                               ///< Compare hands.
    void Play_DZPK_FangqiEffect(int sex);                        ///< Fold in hold'em.
    void PlayGengZhuEffect(int sex, int count);                  ///< Call the bet.
    void PlayJiaodizhuEffect(int sex);                           ///< Bid for landlord.
    void PlayBuJiaodizhuEffect(int sex, bool second);            ///< Do not bid.
    void PlayQiangdizhuEffect(int sex, bool first, bool again);  ///< Outbid the landlord.
    void PlayBuQiangdizhuEffect(int sex);                        ///< Do not outbid.
    void PlayJiabeiEffect(int sex);                              ///< Double.
    void PlayBujiabeiEffect(int sex);                            ///< Do not double.
    void PlaySuperjiabeiEffect(int sex);                         ///< Redouble.
    void PlayFaPaiEffect(int /*count*/) {}                       ///< Deal.

private:
    static constexpr int kFullVolume = 100;

    BackGroundSoundUtils();
    void save(engine::files::Flush flush) const;

    bool effectsEnabled_ = true;
    bool vibrate_ = true;
    int musicVolume_ = kFullVolume;
    int effectVolume_ = kFullVolume;
    std::string currentMusic_;  ///< Empty while the music is paused or stopped.
    bool useChaoshan_ = false;
};
