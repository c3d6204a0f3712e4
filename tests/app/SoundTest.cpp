/*
 * Tests the sound code: saved volumes, background music, the choice of voice files and the mute
 * switch of SoundFun. HeardSounds collects the names of the sounds that really start, so a sound
 * that is suppressed leaves no entry. The volumes are read from the file when the
 * BackGroundSoundUtils instance is first asked for, so a test must write the file before that.
 */
#include "app/BackGroundSoundUtils.h"
#include "app/unused/SoundFun.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "tests/support/GameTest.h"
#include "tests/support/HeardSounds.h"

using namespace engine;
using namespace std::literals;
using testing::ElementsAre;

namespace {

constexpr char kMusic[] = "music/majiang/bgm1.mp3";
constexpr char kEffect[] = "music/majiang/dongdongdong.mp3";

class Sound : public GameTest {
protected:
    static BackGroundSoundUtils& sound() { return *BackGroundSoundUtils::GetInstance(); }
    std::string configFile() { return dataFile("audioconfig.dat"); }

    HeardSounds heard;
};

TEST_F(Sound, ClampsTheSavedVolumesAndSavesEveryChange) {
    // The three words are 150, -5 and 7. The volumes are brought into 0 to 100, giving 100 and 0,
    // and an effect at volume 0 is not started at all.
    files::write(configFile(), "\x96\0\0\0\xFB\xFF\xFF\xFF\7\0\0\0"s + std::string(100, 'x'));
    EXPECT_EQ(sound().GetBkGroundMusicVolum(), 100);
    EXPECT_EQ(sound().GetEffectVolum(), 0);
    sound().PlayEffect(kEffect);
    EXPECT_THAT(heard.names, ElementsAre());

    sound().SetEffectVolum(37.9f);
    EXPECT_FLOAT_EQ(audio::status().effectsVolume, 0.379f);
    // The player gets the exact 0.379, but the file keeps whole numbers: 0x25 is 37. Saving also
    // turns the 7 into 1 and brings the file to its 100 bytes.
    EXPECT_EQ(files::read(configFile()), "\x64\0\0\0\x25\0\0\0\1\0\0\0"s + std::string(88, '\0'));
}

TEST_F(Sound, ReplacesAShortFileByTheDefaults) {
    files::write(configFile(), std::string(99, '\0'));
    sound();
    EXPECT_EQ(files::read(configFile()), "\x64\0\0\0\x64\0\0\0\1\0\0\0"s + std::string(88, '\0'));
}

TEST_F(Sound, TheSameMusicRestartsOnlyAfterAPause) {
    sound().PlayBkGroundMusic(kMusic, true);
    sound().PlayBkGroundMusic(kMusic, true);
    EXPECT_EQ(heard.count(kMusic), 1);

    sound().pauseBkGroundMusic();
    EXPECT_EQ(audio::status().musicState, audio::MusicState::Paused);
    sound().PlayBkGroundMusic(kMusic, true);
    EXPECT_EQ(heard.count(kMusic), 2);
    EXPECT_EQ(audio::status().musicState, audio::MusicState::Playing);
}

TEST_F(Sound, CallsFollowThePackAndTheSex) {
    sound().playChupaiSound(1, 2, 5);
    // Sex 2 is answered by the woman's voice, as 0 is; the rank of -1 does not matter for this
    // call.
    sound().playChupaiSound(2, 8, -1);
    sound().playChupaiSound(1, 5, 0);
    sound().setIsUseChaoshan(true);
    sound().playChupaiSound(0, 5, 0);
    EXPECT_THAT(heard.names,
                ElementsAre("music/majiang/common/man/mjt2_5.mp3", "music/majiang/common/woman/hu1.mp3",
                            "music/majiang/common/man/peng3.mp3", "music/majiang/chaoshan/woman/peng1.mp3"));
}

TEST_F(Sound, EveryPossibleCallHasAFileAndNoOtherIsAskedFor) {
    for (const int voice : {0, 1, 2, 3}) {
        sound().setIsUseChaoshan(voice >= 2);
        for (int kind = -1; kind <= 10; ++kind) {
            for (int rank = -1; rank <= 10; ++rank) sound().playChupaiSound(voice % 2, kind, rank);
        }
    }
    // The loops make 4 x 12 x 12 = 576 calls, many of them with impossible values or a rank that
    // is ignored. The set removes repeats and must leave 39 names for each voice, 156 in all.
    EXPECT_EQ(std::set(heard.names.begin(), heard.names.end()).size(), 4u * (34 + 5));
}

TEST_F(Sound, TheSmallPlayerRemembersItsMuteSwitch) {
    SoundFun& player = *SoundFun::Instance();
    player.SetSoundBackground(0.5);
    player.setMute(true);
    player.playEffectDirect(kEffect);
    EXPECT_EQ(audio::status().musicVolume, 0);
    EXPECT_TRUE(settings::getBool("Mute"));

    player.setMute(false);
    player.playEffectDirect(kEffect);
    EXPECT_EQ(audio::status().musicVolume, 0.5);
    EXPECT_EQ(heard.count(kEffect), 1);
}

}  // namespace
