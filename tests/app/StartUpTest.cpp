/*
 * Tests the start of the application: the welcome screen, its change to the login screen, and the
 * pause while the application is in the background. Each test launches a real GameApplication and
 * moves time on by step(), so the timing is exact and nothing waits for the clock.
 */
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
    const std::string notice =
        "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活"
        "。";
    ASSERT_TRUE(showsText(notice));
    EXPECT_EQ(placeOf(notice), (Vec2{650, 50}));
    for (const Label* label : all<Label>()) {
        if (label->text() != notice) continue;
        EXPECT_EQ(label->fontSize(), 20);
        EXPECT_EQ(label->color(), kBlack);
    }
    screenshot("welcome");
    // The fade starts after 3 s and swaps the scenes half a second later, at 3.5 s. The checks
    // stand on both sides of that moment, at 3.45 s and 3.55 s; the back key must not shorten the
    // wait.
    step(2.9);
    press(Key::Back);
    EXPECT_TRUE(shown<HuanYingStartLayer>());
    // The fade of a second changes the scenes at its middle.
    step(0.55);
    EXPECT_TRUE(shown<HuanYingStartLayer>());
    step(0.1);
    EXPECT_TRUE(shown<DDZSelectTecentLoginLayer>());
}

TEST_F(StartUp, InTheBackgroundTimeStandsAndSoundStops) {
    BackGroundSoundUtils& sound = *BackGroundSoundUtils::GetInstance();
    sound.PlayBkGroundMusic("music/majiang/bgm1.mp3", true);
    HeardSounds heard;

    application.didEnterBackground();
    // A sound asked for in the background is dropped, not postponed: only the second call is
    // heard. The 10 s that pass here do not count towards the welcome screen's time either.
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
