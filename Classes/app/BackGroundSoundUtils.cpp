/*
 * Keeps the music and effect volumes, writes them to a small record and turns play requests into
 * calls to the engine's audio. The single instance loads the record when it is first asked for and
 * sends the volumes through its own setters, so that the audio engine and the fields start out
 * alike. Music is tracked by the name last started, while effects pass one gate that checks the
 * volume and the switch. A spoken call goes from kind and rank to a file name, then to a path in
 * the chosen voice pack, and then through that same gate.
 */
#include "app/BackGroundSoundUtils.h"

#include <algorithm>

#include "app/DebugLog.h"
#include "app/TDInvFileUtils.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Format.h"

using namespace engine;

namespace {

constexpr char kConfigFile[] = "audioconfig.dat";

// Three 4-byte fields and 88 reserved bytes make 100. A new field has to take its bytes from
// `reserved`, or the check below fails.
struct AudioConfigRecord {
    int32_t musicVolume = 0;
    int32_t effectVolume = 0;
    int32_t vibrate = 0;
    uint8_t reserved[88]{};
};
static_assert(sizeof(AudioConfigRecord) == 100);

constexpr int kMan = 1;
constexpr int kSuitRanks = 9;
constexpr int kHonourRanks = 7;

/// A rank comes from a tile id off the wire, and the packs have no file for an impossible one.
std::string tileCallName(const char* pattern, int rank, int highestRank) {
    return rank >= 1 && rank <= highestRank ? format(pattern, rank) : "";
}

}  // namespace

BackGroundSoundUtils* BackGroundSoundUtils::GetInstance() {
    static auto* instance = new BackGroundSoundUtils;
    return instance;
}

BackGroundSoundUtils::BackGroundSoundUtils() {
    // Without a saved record the defaults of the fields stay. A volume out of range is pulled
    // back, so 250 becomes 100.
    if (const auto saved = TDInvFileUtils::loadRecord<AudioConfigRecord>(kConfigFile)) {
        musicVolume_ = std::clamp(saved->musicVolume, 0, kFullVolume);
        effectVolume_ = std::clamp(saved->effectVolume, 0, kFullVolume);
        vibrate_ = saved->vibrate > 0;
    }
    SetBkGroundMusicVolum(GetBkGroundMusicVolum());
    SetEffectVolum(GetEffectVolum());
}

void BackGroundSoundUtils::SetBkGroundMusicVolum(float volume) {
    audio::setMusicVolume(volume / kFullVolume);
    // The engine gets a fraction and the field a whole number: 49.9 is played as 0.499 but kept
    // and saved as 49.
    musicVolume_ = static_cast<int>(volume);
    save(files::Flush::No);
}

void BackGroundSoundUtils::SetEffectVolum(float volume) {
    audio::setEffectsVolume(volume / kFullVolume);
    effectVolume_ = static_cast<int>(volume);
    save(files::Flush::No);
}

void BackGroundSoundUtils::SavePrevConfig() const {
    save(files::Flush::Yes);
}

void BackGroundSoundUtils::save(files::Flush flush) const {
    TDInvFileUtils::saveRecord(AudioConfigRecord{musicVolume_, effectVolume_, vibrate_}, kConfigFile, flush);
}

void BackGroundSoundUtils::PlayBkGroundMusic(const std::string& name, bool loop) {
    // Has to be read before the name is replaced below, since an empty name is the only sign that
    // the music was paused or never started.
    const bool wasSilent = currentMusic_.empty();
    if (name != currentMusic_) {
        currentMusic_ = name;
        audio::playMusic(name, loop);
    }
    if (wasSilent) audio::resumeMusic();
}

void BackGroundSoundUtils::pauseBkGroundMusic() {
    currentMusic_.clear();
    audio::pauseMusic();
}

void BackGroundSoundUtils::ResumeBkGroundMusic() {
    audio::resumeMusic();
}

void BackGroundSoundUtils::PlayEffect(const std::string& name) {
    // A call that does not exist arrives as an empty name. Whatever is refused here is dropped,
    // not played later.
    if (!name.empty() && effectVolume_ != 0 && effectsEnabled_) audio::playEffect(name);
}

void BackGroundSoundUtils::PlayFullNameEffect(const std::string& path) {
    PlayEffect(path);  // The engine tells a full path from a resource name by itself.
}

void BackGroundSoundUtils::stopAllEffect() {
    audio::stopAllEffects();
}

void BackGroundSoundUtils::SetEfftNeedPlay(bool on) {
    on ? audio::resumeAllEffects() : audio::stopAllEffects();
    effectsEnabled_ = on;
}

void BackGroundSoundUtils::playChupaiSound(int sex, int kind, int rank) {
    const std::string path = callSoundPath(sex, kind, rank);
    log::debug(kLogTag, "lulu ...  sound file path %s.... ", path.c_str());
    PlayEffect(path);
}

std::string BackGroundSoundUtils::callSoundPath(int sex, int kind, int rank) const {
    // Has to come before the folders are added, or `PlayEffect` would get a path that is not
    // empty. Sex 1, kind 2 and rank 5 give "music/majiang/common/man/mjt2_5.mp3" in the common
    // pack.
    const std::string name = getNeedPlaySoundName(kind, rank);
    if (name.empty()) return "";
    return std::string("music/majiang/") + (useChaoshan_ ? "chaoshan/" : "common/") +
           (sex == kMan ? "man/" : "woman/") + name;
}

std::string BackGroundSoundUtils::getNeedPlaySoundName(int kind, int rank) const {
    // The rank is ignored from `kCallPung` on. Honours end at 7, so kind 4 with rank 8 gives "",
    // though rank 8 is fine for the suits.
    switch (kind) {
        case kCallCharacters: return tileCallName("mjt1_%d.mp3", rank, kSuitRanks);
        case kCallDots: return tileCallName("mjt2_%d.mp3", rank, kSuitRanks);
        case kCallBamboo: return tileCallName("mjt3_%d.mp3", rank, kSuitRanks);
        case kCallHonour: return tileCallName("mjt4_%d.mp3", rank, kHonourRanks);
        case kCallPung: return useChaoshan_ ? "peng1.mp3" : "peng3.mp3";
        case kCallKong: return "gang1.mp3";
        case kCallChow: return "chi1.mp3";
        case kCallWin: return "hu1.mp3";
        case kCallSelfDrawnWin: return "zimo1.mp3";
        default: return "";
    }
}
