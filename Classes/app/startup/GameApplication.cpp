#include "app/startup/GameApplication.h"

#include "account/user/CUserInfoManager.h"
#include "app/BackGroundSoundUtils.h"
#include "app/ZJHGLobalData.h"
#include "app/startup/HuanYingStartLayer.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

using namespace engine;

std::string GameApplication::windowTitle() const {
    return ZJHGLobalData::GetMainMajiangName();
}

SurfaceAttributes GameApplication::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::didFinishLaunching() {
    Director& director = Director::instance();
    director.setDesignSize({1280, 720});
    director.setFrameInterval(1.0 / 60);
    files::addSearchPath("res");
    CUserInfoManager::GetInstance()->InitLoadInfo();
    director.replaceScene(HuanYingStartLayer::scence());
    return true;
}

void GameApplication::didEnterBackground() {
    Director::instance().stopAnimation();
    audio::pauseMusic();
    BackGroundSoundUtils::GetInstance()->SetEfftNeedPlay(false);
}

void GameApplication::willEnterForeground() {
    Director::instance().startAnimation();
    audio::resumeMusic();
    BackGroundSoundUtils::GetInstance()->SetEfftNeedPlay(true);
}
