/*
 * Puts a turning spinner near the middle of the screen on a layer that swallows touches, with an
 * optional timer that removes it.
 */
#include "widgets/ZJHCommonLoadingDlg.h"

#include "app/VisibleRect.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kDegreesPerSecond = 220;

}  // namespace

ZJHCommonLoadingDlg* ZJHCommonLoadingDlg::node(int /*kind*/, int seconds) {
    return make<ZJHCommonLoadingDlg>(seconds);
}

ZJHCommonLoadingDlg::ZJHCommonLoadingDlg(int seconds) {
    Sprite* spinner = addChildAt(make<Sprite>("imges/jiaozaiquan.png"), VisibleRect::center() - Vec2{0, 5}, 1);
    // Each round starts from the angle the last one reached, so the turning shows no jump.
    spinner->runAction(act::forever(act::rotateBy(1, kDegreesPerSecond)));
    swallowTouches();
    if (seconds > 0) scheduleOnce("RealLeave", seconds, [this] { RealLeave(); });
}
