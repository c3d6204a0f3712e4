/*
 * Gives modal layers their shared behaviour: construction enables keys and swallows touches, and a
 * released back key leads through removal to onExit, which tells the listener.
 */
#include "widgets/ZFModelLayer.h"

#include "engine/Engine.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"

using namespace engine;

ZFModelLayer::ZFModelLayer() {
    setKeysEnabled(true);
    swallowTouches();
}

void ZFModelLayer::ShowTipTextDlgAuto2(const std::string& text, Vec2 position, float seconds, float fontSize) {
    ::ShowTipTextDlgAuto2(*this, text, position, seconds, fontSize);
}

void ZFModelLayer::onKeyReleased(Key key) {
    // An action defers the removal, so the layer is not taken away inside its own key handler.
    if (key == Key::Back || key == Key::Backspace) runAction(act::removeSelf());
}

Node* ZFModelLayer::addDimmedLayout(const std::string& layoutFile, uint8_t dimAlpha) {
    addChild(make<ColorLayer>(Color{0, 0, 0, dimAlpha}));
    return addChild(loadLayout(layoutFile), 1);
}

void ZFModelLayer::onExit() {
    if (m_TopKeybackListner) m_TopKeybackListner->OnTopKeybackLayerExit();
}
