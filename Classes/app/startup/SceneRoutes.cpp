#include "app/SceneRoutes.h"

#include "engine/scene/Director.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "table/SMaJiangGameLayer.h"

namespace routes {

void openHall(bool reenterRoom, bool restartMusic, float fadeSeconds) {
    engine::Director::instance().replaceScene(MaJiangHallLayer::scene(reenterRoom, restartMusic), fadeSeconds);
}

void openTable(const std::string& host, int port, const std::string& roomNumber) {
    engine::Director::instance().replaceScene(
        engine::Scene::holding(SMaJiangGameLayer::create(host, port, roomNumber)));
}

engine::Node* makeUnseenRoomReentry(CEMajiangLayer_Event_Lisnter& listener) {
    CEMaJiangRoomLayer* entry = CEMaJiangRoomLayer::create();
    entry->SetShowLoadingSprite(false);
    entry->SetCEMajiangRoom_Lisnter(&listener);
    return entry;
}

}  // namespace routes
