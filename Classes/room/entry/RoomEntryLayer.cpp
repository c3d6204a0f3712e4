/*
 * Holds the spinner over the caller's screen while a derived layer asks for a seat, and ends the
 * attempt when the connection closes. The tip comes up first, and an action run on the layer
 * itself removes the layer a second later.
 */
#include "room/entry/RoomEntryLayer.h"

#include "engine/Engine.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

constexpr float kTipSeconds = 1.5f;
constexpr float kTipFontSize = 40;
constexpr int kTipZ = 25;
constexpr double kLeaveDelay = 1.0;

}  // namespace

RoomEntryLayer::RoomEntryLayer(int spinnerTag) : TableEntry(static_cast<Node&>(*this)) {
    addChild(ZJHCommonLoadingDlg::node(), 1, spinnerTag);
}

void RoomEntryLayer::leaveWithTip(const std::string& text, Vec2 position) {
    ::ShowTipTextDlgAuto2(*this, text, position, kTipSeconds, kTipFontSize, kTipZ);
    leaveAfter(kLeaveDelay);
}

void RoomEntryLayer::leaveAfter(double seconds) {
    runAction(act::sequence({act::delay(seconds), act::call([this] { RealLeave(); })}));
}

void RoomEntryLayer::RealLeave() {
    removeFromParent();
}

void RoomEntryLayer::OnTCPCloseEvent() {
    leaveWithTip("连接服务器失败,请稍后重试!", kLowTipPosition);
}

// The sink is unregistered before the base class does its own exit work, so no event reaches a
// departed layer.
void RoomEntryLayer::onExit() {
    stopListening();
    ZFModelLayer::onExit();
}
