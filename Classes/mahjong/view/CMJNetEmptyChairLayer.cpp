/*
 * Draws an empty chair's plate and hands a tap on it to the listener.
 */
#include "mahjong/view/CMJNetEmptyChairLayer.h"

#include "engine/Engine.h"

using namespace engine;

CMJNetEmptyChairLayer* CMJNetEmptyChairLayer::create() {
    return make<CMJNetEmptyChairLayer>();
}

CMJNetEmptyChairLayer::CMJNetEmptyChairLayer() {
    constexpr const char* kPlate = "youxichang/ui_ysc_floor_4.png";
    constexpr int kPlateZ = 10;
    addChild(make<Sprite>(kPlate), kPlateZ);
    addChild(make<Button>(kPlate, kPlate), kPlateZ)->onClick([this] { OnMenuYaoqing(); });
}

void CMJNetEmptyChairLayer::OnMenuYaoqing() {
    // The listener is held weakly: with none set, or once it is gone, a tap does nothing.
    if (listener_) listener_->OnEmptyChair_Send_Yaoqing();
}
