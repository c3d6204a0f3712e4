#include "app/SceneRoutes.h"

#include "engine/scene/Director.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "table/SMaJiangGameLayer.h"

namespace routes {

void openHall(bool /*reenterRoom*/, bool /*restartMusic*/, float /*fadeSeconds*/) {
    // TODO(wire): replace the running scene by MaJiangHallLayer::scene(reenterRoom, restartMusic), fading when asked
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
