/*
 * Both conversions decode the whole source in memory and write the target only when that succeeds;
 * a missing source is passed on as empty data, which the decoder turns down.
 */
#include "room/voice/ArmFun.h"

#include "engine/audio/Amr.h"
#include "engine/audio/Wav.h"
#include "engine/platform/Files.h"

using namespace engine;

bool ArmFun::WavToArm(const std::string& wavPath, const std::string& amrPath) {
    const auto samples = wav::decode(files::read(wavPath).value_or(""), amr::kSampleRate);
    return samples && files::write(amrPath, amr::encode(*samples));
}

bool ArmFun::ArmToWav(const std::string& amrPath, const std::string& wavPath) {
    const auto samples = amr::decode(files::read(amrPath).value_or(""));
    return samples && files::write(wavPath, wav::encode(*samples, amr::kSampleRate));
}
