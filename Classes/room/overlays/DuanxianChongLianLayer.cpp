/*
 * Builds the whole reconnecting notice in its constructor. It has no timer or network code, so it
 * neither reconnects nor closes by itself.
 */
#include "room/overlays/DuanxianChongLianLayer.h"

#include "app/VisibleRect.h"
#include "engine/Engine.h"

using namespace engine;

DuanxianChongLianLayer* DuanxianChongLianLayer::create() {
    return make<DuanxianChongLianLayer>();
}

DuanxianChongLianLayer::DuanxianChongLianLayer() {
    constexpr Vec2 kSpinnerAt{640, 400};
    setKeysEnabled(false);
    addChildAt(make<Sprite>("imges/majinag/relogingame/ui_floor_1.png"), VisibleRect::center(), 1);
    addChildAt(make<Sprite>("imges/majinag/relogingame/ui_floor_2.png"), kSpinnerAt, 3)->setScale(0.8f);
    Sprite* spinner = addChildAt(make<Sprite>("imges/majinag/tipdlg/unchange0001.png"), kSpinnerAt, 2);
    spinner->setScale(1.8f);
    // Each step turns 30 degrees in 0.2 seconds, so twelve steps make a full turn in 2.4 seconds.
    spinner->runAction(act::forever(act::rotateBy(0.2, 30)));
    addChildAt(make<Label>("网络已断开,重新连接中.", 30, Color{16, 71, 92}), {VisibleRect::center().x, 270}, 12);
}
