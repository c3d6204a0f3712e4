#include "account/login/Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/login/LoginBackdrop.h"
#include "app/SceneRoutes.h"

using namespace engine;
using WaitScreen = Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer;

namespace {

constexpr int kRoomEntryZ = 100;
constexpr float kFadeSeconds = 1.0f;

}  // namespace

Scene* WaitScreen::scence() {
    return Scene::holding(make<WaitScreen>());
}

WaitScreen::Login_To_MainHall_Midddle_Wait_For_Game_Table_Info_Layer() {
    LoginBackdrop(*this).makeWaitingLook();
    if (ZJHUserInfoLogicManager::GetInstance()->FindServeAddressInfoByID(kRoomServiceServerId)) {
        addChild(routes::makeUnseenRoomReentry(*this), kRoomEntryZ);
    } else {
        OnCEMajiang_Exit_Event(0);  // With nobody to ask, no answer and no failure would ever end the wait.
    }
}

void WaitScreen::OnCEMajiang_Exit_Event(int entered) {
    if (entered) return;
    // By timer, because the room-entry layer also leaves when the program ends, and no hall must be built then.
    scheduleOnce("openHall", 0, [] { routes::openHall(/*reenterRoom=*/false, /*restartMusic=*/true, kFadeSeconds); });
}
