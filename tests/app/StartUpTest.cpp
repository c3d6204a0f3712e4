#include "account/login/DDZSelectTecentLoginLayer.h"
#include "app/BackGroundSoundUtils.h"
#include "app/LaunchSettings.h"
#include "app/startup/GameApplication.h"
#include "app/startup/HuanYingStartLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/HeardSounds.h"

using namespace engine;

namespace {

class StartUp : public GameTest {
protected:
    StartUp() {
        LaunchSettings::current() = {"127.9.9.9", "127.9.9.9:9"};  // Nobody answers there.
        application.didFinishLaunching();
        frame();
    }

    GameApplication application;
};

TEST_F(StartUp, TheWelcomeScreenLeadsToTheLoginAfterThreeSeconds) {
    EXPECT_THAT(texts(), testing::Contains(testing::StartsWith("抵制不良游戏")));
    screenshot("welcome");
    step(2.9);
    press(Key::Back);
    EXPECT_TRUE(shown<HuanYingStartLayer>());
    step(1.3);
    EXPECT_TRUE(shown<DDZSelectTecentLoginLayer>());
}

TEST_F(StartUp, InTheBackgroundTimeStandsAndSoundStops) {
    BackGroundSoundUtils& sound = *BackGroundSoundUtils::GetInstance();
    sound.PlayBkGroundMusic("music/majiang/bgm1.mp3", true);
    HeardSounds heard;

    application.didEnterBackground();
    sound.playChupaiSound(1, 1, 1);
    step(10);
    EXPECT_TRUE(shown<HuanYingStartLayer>());
    EXPECT_EQ(audio::status().musicState, audio::MusicState::Paused);

    application.willEnterForeground();
    sound.playChupaiSound(1, 1, 2);
    EXPECT_THAT(heard.names, testing::ElementsAre("music/majiang/common/man/mjt1_2.mp3"));
    EXPECT_EQ(audio::status().musicState, audio::MusicState::Playing);
    step(4.2);
    EXPECT_FALSE(shown<HuanYingStartLayer>());
}

}  // namespace
