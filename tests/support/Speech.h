/*
 * Makes test audio at the AMR sample rate and tells by its loudness whether samples carry sound.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/Amr.h"

/// A loud hum that stands in for a voice.
inline std::vector<int16_t> hum(double seconds) {
    std::vector<int16_t> samples(seconds * engine::amr::kSampleRate);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 9000 * std::sin(i * 0.2) * (0.7 + 0.3 * std::sin(i * 0.003));
    return samples;
}

// Needs over a tenth of the samples above 2000; an empty vector fails.
inline bool isAudible(const std::vector<int16_t>& samples) {
    return std::ranges::count_if(samples, [](int16_t sample) { return sample > 2000; }) > std::ssize(samples) / 10;
}
