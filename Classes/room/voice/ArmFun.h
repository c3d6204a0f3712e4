#pragma once

#include <string>

/// Converts between 8 kHz 16-bit mono WAV files and AMR-NB files, given by their full paths. A source that is missing
/// or of another format gives false and leaves the target alone. Voice messages travel unconverted, so no screen
/// calls these.
class ArmFun {
public:
    static bool WavToArm(const std::string& wavPath, const std::string& amrPath);
    static bool ArmToWav(const std::string& amrPath, const std::string& wavPath);
};
