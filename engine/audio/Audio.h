#pragma once

#include <functional>
#include <string>

/// One piece of music and any number of effects. A sound goes by its resource name or by a full path. A resource that
/// is not there is logged as missing; any other file that cannot be played is passed over. Engine thread only.
namespace engine::audio {

/// Until a device is open, and on a machine without one, everything works the same in silence.
bool openDevice();
void closeDevice();

void playMusic(const std::string& name, bool loop);
void pauseMusic();
void resumeMusic();
void stopMusic();
/// Starts the last music again from its beginning.
void rewindMusic();
/// From 0 to 1.
void setMusicVolume(float volume);

/// A resource is MP3, Ogg Vorbis or WAV, and stays decoded. A file given by its full path is read each time and must be
/// speech, as AMR-NB or 8 kHz mono WAV, of which the first minute is played.
void playEffect(const std::string& name);
void preloadEffect(const std::string& name);
void pauseAllEffects();
void resumeAllEffects();
void stopAllEffects();
/// From 0 to 1.
void setEffectsVolume(float volume);

enum class MusicState { Stopped, Playing, Paused };

struct Status {
    std::string music;  ///< The last one started.
    MusicState musicState = MusicState::Stopped;
    float musicVolume = 1;
    float effectsVolume = 1;
};
Status status();

/// Hears the name of every effect and piece of music that starts, with or without a device.
using Observer = std::function<void(const std::string& name)>;
void setObserver(Observer observer);

}  // namespace engine::audio
