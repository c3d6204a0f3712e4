/*
 * Writes samples behind a fixed 44-byte WAV header, and reads them back through SDL, accepting
 * only the one layout that callers can use without conversion.
 */
#include "engine/audio/Wav.h"

#include <SDL.h>

#include <memory>

namespace engine::wav {
namespace {

// Copied to the file byte for byte, so the order and widths of the fields are the file format
// itself. The assertion below catches padding or a changed field.
struct Header {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t riffSize = 0;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatSize = 16;
    uint16_t pcm = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerSample = 2;
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataSize = 0;
};
static_assert(sizeof(Header) == 44);

}  // namespace

std::string encode(std::span<const int16_t> samples, int sampleRate) {
    Header header;
    header.sampleRate = sampleRate;
    header.bytesPerSecond = sampleRate * header.bytesPerSample;
    header.dataSize = samples.size_bytes();
    // Counts what follows the size field itself, so the first 8 bytes are left out. For 160
    // samples, dataSize is 320 and riffSize is 44 - 8 + 320 = 356.
    header.riffSize = sizeof header - offsetof(Header, waveFormat) + header.dataSize;

    std::string file(reinterpret_cast<const char*>(&header), sizeof header);
    return file.append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
}

std::optional<std::vector<int16_t>> decode(std::string_view file, int sampleRate) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // SDL_TRUE has SDL close the source whether or not loading works, so no path here has to.
    if (!SDL_LoadWAV_RW(source, SDL_TRUE, &format, &bytes, &size)) return std::nullopt;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);

    // This check must come before the cast below, which reads the bytes as 16-bit samples in the
    // machine's own byte order.
    if (format.format != AUDIO_S16SYS || format.channels != 1 || format.freq != sampleRate) return std::nullopt;
    const auto* samples = reinterpret_cast<const int16_t*>(bytes);
    // The size is in bytes; 320 of them give 160 samples, and an odd last byte is dropped. The
    // samples are copied because SDL's buffer is freed on return.
    return std::vector(samples, samples + size / sizeof(int16_t));
}

}  // namespace engine::wav
