/*
 * Plays one piece of music and up to 16 effects at a time through SDL_mixer, all from one shared
 * player. The player's status outlives the device: volumes set while none is open are applied when
 * one opens, and playing without one still reaches the observer. For effects, a name that starts
 * with a slash is a file from outside the game, which is decoded to samples and rebuilt as a plain
 * WAV before the mixer gets it. Resources go to the mixer as they are and stay cached until the
 * device closes.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "engine/audio/Amr.h"
#include "engine/audio/Wav.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine::audio {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceBufferFrames = 1024;
constexpr int kEffectChannels = 16;
constexpr int kEveryChannel = -1;
constexpr size_t kLongestSpeech = 60 * amr::kSampleRate;

using Effect = std::shared_ptr<Mix_Chunk>;

struct Device {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    // A null entry stands for a resource that could not be decoded, so that it is not read again
    // at each play.
    std::map<std::string, Effect> resourceEffects;
    /// Keeps what each channel plays alive until the channel is used again.
    std::array<Effect, kEffectChannels> channels;
};

struct Player {
    std::unique_ptr<Device> device;
    Status status;
    bool musicLoops = false;
    Observer observer;
};

// Never destroyed: the mixer's thread may outlive static destructors.
Player& player() {
    static auto* instance = new Player;
    return *instance;
}

bool isResource(const std::string& name) {
    return !name.starts_with('/');
}

std::string locate(const std::string& name) {
    std::string path = files::find(name);
    if (path.empty() && isResource(name)) log::missing("sound", name);
    return path;
}

void announce(const std::string& name) {
    if (player().observer) player().observer(name);
}

// Clamps only what the mixer gets; the status keeps the number as it was set. The mixer's maximum
// is 128, so 0.3 gives 38.4, rounded to 38.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

/// A file from outside the game as a WAV file; "" unless it is speech. The mixer never sees its own bytes: in other
/// formats and at other rates, a few kilobytes can unfold to gigabytes.
std::string speechIn(const std::string& file) {
    auto speech = amr::decode(file);
    // The AMR decoder turns down content without its header, so a WAV file gets its turn here.
    if (!speech) speech = wav::decode(file, amr::kSampleRate);
    if (!speech || speech->empty()) return "";
    // At most 60 * 8000 = 480000 samples remain, which makes a WAV of 960044 bytes.
    speech->resize(std::min(speech->size(), kLongestSpeech));
    return wav::encode(*speech, amr::kSampleRate);
}

Effect decodeEffect(const std::string& bytes) {
    if (bytes.empty()) return nullptr;
    // The reader points into `bytes` without copying, so they must last until the load returns;
    // the chunk then owns its converted samples. SDL_TRUE closes the reader, also when loading
    // fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    return chunk ? Effect(chunk, Mix_FreeChunk) : nullptr;
}

Effect loadEffect(const std::string& name, const std::string& path) {
    if (!isResource(name)) return decodeEffect(speechIn(files::read(path).value_or("")));
    // One lookup both finds and reserves the entry, so a resource is decoded only the first time
    // its name comes up.
    const auto [entry, isNew] = player().device->resourceEffects.try_emplace(name);
    if (isNew) entry->second = decodeEffect(files::read(path).value_or(""));
    return entry->second;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA would fill the terminal with complaints on a machine without a sound card.
void silenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Loaded at run time, so the program also starts where the library is absent. The handle is
    // kept for good, because the handler is set inside that library.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreAlsaError);
}

}  // namespace

bool openDevice() {
    // A repeated call opens nothing, so a single closeDevice undoes any number of calls.
    if (player().device) return true;
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, 2, kDeviceBufferFrames) != 0) {
        // Gives back the subsystem started above, so that a failed call leaves nothing open and
        // can be tried again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The same constant sizes Device::channels, which makes each channel number from the mixer a
    // valid index there.
    Mix_AllocateChannels(kEffectChannels);
    player().device = std::make_unique<Device>();
    // The setters reach the mixer only once the device is set, so they come after it.
    setMusicVolume(player().status.musicVolume);
    setEffectsVolume(player().status.effectsVolume);
    return true;
}

void closeDevice() {
    if (!player().device) return;
    // The music and the effects are freed through the mixer, so they have to go before it closes.
    player().device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The old music stops before anything can fail. When the new one is missing or cannot be played,
// the state is therefore Stopped, while the status still names the earlier music and the observer
// hears nothing.
void playMusic(const std::string& name, bool loop) {
    stopMusic();
    const std::string path = locate(name);
    if (path.empty()) return;
    if (Device* device = player().device.get()) {
        device->music.reset(Mix_LoadMUS(path.c_str()));
        // The mixer takes -1 as repeating without end and 1 as playing once.
        if (!device->music || Mix_PlayMusic(device->music.get(), loop ? -1 : 1) != 0) return;
        Mix_ResumeMusic();
    }
    player().status.music = name;
    player().status.musicState = MusicState::Playing;
    player().musicLoops = loop;
    announce(name);
}

void pauseMusic() {
    // Asking status() instead of reading the field first notices music that has run out, which
    // must not become Paused.
    if (status().musicState != MusicState::Playing) return;
    player().status.musicState = MusicState::Paused;
    if (player().device) Mix_PauseMusic();
}

void resumeMusic() {
    if (status().musicState != MusicState::Paused) return;
    player().status.musicState = MusicState::Playing;
    if (player().device) Mix_ResumeMusic();
}

void stopMusic() {
    player().status.musicState = MusicState::Stopped;
    if (player().device) Mix_HaltMusic();
}

void rewindMusic() {
    // Works from any state, also after a stop, and keeps the earlier choice of looping. Before the
    // first music there is no name and nothing happens.
    if (const std::string name = player().status.music; !name.empty()) playMusic(name, player().musicLoops);
}

void setMusicVolume(float volume) {
    player().status.musicVolume = volume;
    if (player().device) Mix_VolumeMusic(mixerVolume(volume));
}

void playEffect(const std::string& name) {
    const std::string path = locate(name);
    if (path.empty()) return;
    if (Device* device = player().device.get()) {
        const Effect effect = loadEffect(name, path);
        // Takes a free channel. When all 16 are busy the result is -1, and the effect is dropped
        // without telling the observer.
        const int channel = effect ? Mix_PlayChannel(kEveryChannel, effect.get(), 0) : -1;
        if (channel < 0) return;
        // Lets go of what this channel played before. This has to wait until the mixer has
        // switched to the new chunk, as the old one may be freed here.
        device->channels[channel] = effect;
    }
    announce(name);
}

void preloadEffect(const std::string& name) {
    const std::string path = locate(name);
    // Decoding converts to the device's format, so nothing can be prepared before a device is
    // open.
    if (!path.empty() && player().device) loadEffect(name, path);
}

void pauseAllEffects() {
    if (player().device) Mix_Pause(kEveryChannel);
}

void resumeAllEffects() {
    if (player().device) Mix_Resume(kEveryChannel);
}

void stopAllEffects() {
    if (player().device) Mix_HaltChannel(kEveryChannel);
}

void setEffectsVolume(float volume) {
    player().status.effectsVolume = volume;
    if (player().device) Mix_Volume(kEveryChannel, mixerVolume(volume));
}

Status status() {
    // The mixer counts paused music as playing, so this catches only music that has come to its
    // end or was halted. Without a device nothing ends by itself, and the state stays as last set.
    if (player().device && !Mix_PlayingMusic()) player().status.musicState = MusicState::Stopped;
    return player().status;
}

void setObserver(Observer observer) {
    player().observer = std::move(observer);
}

}  // namespace engine::audio
