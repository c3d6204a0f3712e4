/*
 * Turns 16-bit samples into AMR-NB file content and back, one 20 ms frame at a time, through the
 * opencore codecs. Both directions share the table of frame sizes: encoding uses it to see whether
 * one more frame fits, decoding to find where the next frame begins. Each call makes its own
 * codec, whose state carries over from frame to frame, and releases it on return.
 */
#include "engine/audio/Amr.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <algorithm>
#include <array>
#include <memory>

namespace engine::amr {
namespace {

constexpr std::string_view kHeader = "#!AMR\n";
// There are 50 frames in a second, so a frame covers 8000 / 50 = 160 samples.
constexpr size_t kFrameSamples = kSampleRate / 50;

/// Bytes in a frame of each type, its first byte included; 0 for the types that a file never holds.
constexpr std::array<size_t, 16> kFrameSizes = {13, 14, 16, 18, 20, 21, 27, 32, 6, 0, 0, 0, 0, 0, 0, 1};

using Frame = std::array<uint8_t, 32>;
using Codec = std::unique_ptr<void, void (*)(void*)>;

}  // namespace

std::string encode(std::span<const int16_t> samples, size_t maxBytes) {
    const Codec encoder(Encoder_Interface_init(/*dtx=*/0), Encoder_Interface_exit);
    std::string file(kHeader);
    // A frame takes 16 bytes in this mode. With the 6 bytes of the header, a limit of 40 bytes
    // leaves room for two frames (38 bytes) but not for a third.
    while (!samples.empty() && file.size() + kFrameSizes[MR59] <= maxBytes) {
        std::array<int16_t, kFrameSamples> speech{};
        const size_t count = std::min(samples.size(), speech.size());
        std::ranges::copy(samples.first(count), speech.begin());
        samples = samples.subspan(count);

        Frame frame;
        const int size = Encoder_Interface_Encode(encoder.get(), MR59, speech.data(), frame.data(), 0);
        file.append(frame.begin(), frame.begin() + size);
    }
    return file;
}

std::optional<std::vector<int16_t>> decode(std::string_view file) {
    if (!file.starts_with(kHeader)) return std::nullopt;
    file.remove_prefix(kHeader.size());

    const Codec decoder(Decoder_Interface_init(), Decoder_Interface_exit);
    std::vector<int16_t> samples;
    while (!file.empty()) {
        // The type sits in bits 3 to 6 of the first byte: 0x14 gives type 2, a frame of 16 bytes.
        const size_t size = kFrameSizes[(file.front() >> 3) & 0x0F];
        if (size == 0) return std::nullopt;
        if (size > file.size()) break;

        // The decoder takes a pointer without a length, so each frame is copied into a zeroed
        // buffer as large as the longest type.
        Frame frame{};
        std::ranges::copy(file.substr(0, size), frame.begin());
        file.remove_prefix(size);
        samples.resize(samples.size() + kFrameSamples);
        Decoder_Interface_Decode(decoder.get(), frame.data(), &samples[samples.size() - kFrameSamples], 0);
    }
    return samples;
}

}  // namespace engine::amr
