/*
 * Sends a tone through the AMR and WAV codecs in memory, then plays files through a device opened
 * before each fixture test and closed after it. What was played is judged by the names gathered in
 * `heard`, so refused sounds show up as missing names. Files under the data directory are
 * rewritten between plays, while the shipped ones are walked where the build put them.
 */
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/audio/Amr.h"
#include "engine/audio/Wav.h"
#include "engine/platform/Files.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/GameTest.h"
#include "tests/support/HeardSounds.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// One second of 400 Hz.
std::vector<int16_t> tone() {
    std::vector<int16_t> samples(amr::kSampleRate);
    // A period of 20 samples at 8000 samples a second makes 400 Hz.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 8000 * std::sin(2 * std::numbers::pi * i / 20);
    return samples;
}

TEST(Speech, AToneSurvivesTheCodec) {
    const std::string file = amr::encode(tone());
    EXPECT_EQ(file.substr(0, 7), "#!AMR\n\x14");
    // Six bytes of header, then 50 frames of 16 bytes for 20 ms each. A limit of 100 ms leaves 5
    // frames, 86 bytes in all.
    EXPECT_EQ(file.size(), 6u + 50 * 16);
    EXPECT_EQ(amr::encode(tone(), 100).size(), 6u + 5 * 16);

    const std::vector<int16_t> heard = amr::decode(file).value();
    ASSERT_EQ(heard.size(), 8000u);
    int peaks = 0;
    // Counts upward crossings of 2000 in the last 4000 samples: one per 20 samples makes 200.
    for (size_t i = 4000; i < heard.size(); ++i) peaks += heard[i - 1] < 2000 && heard[i] >= 2000;
    EXPECT_NEAR(peaks, 200, 5);

    // One lost byte costs the whole last frame of 160 samples, and the rest still decodes.
    EXPECT_EQ(amr::decode(file.substr(0, file.size() - 1))->size(), 8000u - 160);
    EXPECT_EQ(wav::decode(wav::encode(heard, 8000), 8000), heard);
    EXPECT_EQ(wav::decode(wav::encode(heard, 16000), 8000), std::nullopt);
}

/// On SDL's dummy sound device, which decodes and mixes as a real one does.
class Audio : public GameTest {
protected:
    void SetUp() override {
        // Must come before openDevice(), because SDL looks at the variable when it opens audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio::openDevice());
    }
    void TearDown() override { audio::closeDevice(); }

    HeardSounds heard;
};

TEST_F(Audio, PlaysAVoiceMessageButNoDamagedOne) {
    const std::string path = dataFile("message.amr");
    for (const char* damaged : {"", "#!AMR\n", "#!AMR\n\x64garbage", "no sound at all, whatever its name says"}) {
        files::write(path, damaged);
        audio::playEffect(path);
    }
    files::write(path, wav::encode(tone(), 100));  // The lower the rate, the more it would grow in the mixer.
    audio::playEffect(path);
    audio::playEffect(dataFile("absent.amr"));
    EXPECT_THAT(heard.names, ElementsAre());

    // The path refused above plays once its content is good, so a refusal must not stick to the
    // name.
    files::write(path, amr::encode(tone()));
    audio::playEffect(path);
    EXPECT_THAT(heard.names, ElementsAre(path));
}

TEST_F(Audio, EveryShippedSoundPlays) {
    const auto resources = buildRoot() / "res";
    for (const auto& file : std::filesystem::recursive_directory_iterator(resources / "music")) {
        if (!file.is_regular_file()) continue;
        const std::string name = file.path().lexically_relative(resources);
        name.find("bgm") == std::string::npos ? audio::playEffect(name) : audio::playMusic(name, true);
        audio::stopAllEffects();
        EXPECT_EQ(heard.count(name), 1) << name;
    }
    // Music must outlast the stopAllEffects() of each round.
    EXPECT_EQ(audio::status().musicState, audio::MusicState::Playing);
}

TEST_F(Audio, AMissingResourceIsNamedEvenWithoutADevice) {
    // SetUp() has opened a device already. TearDown() will close once more with none open.
    audio::closeDevice();
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(audio::openDevice());
    allowMissingResources();
    audio::playEffect("music/absent.mp3");
    EXPECT_THAT(logText(), testing::HasSubstr("missing sound: music/absent.mp3"));
}

}  // namespace
