/*
 * Shows who deals and whose turn it is, on nodes looked up once in the layout. show and hide work
 * the dial and the winds, pointAt the four lights; neither part touches the other's nodes.
 */
#include "table/Compass.h"

#include "engine/Engine.h"
#include "mahjong/model/ScreenSlot.h"

using namespace engine;

Compass::Compass(Node& layout)
    : pCenterFangwei(layout.require("center_fangwei")),
      pDongnanxibei{layout.require("game_dongnanxibei_1"), layout.require("game_dongnanxibei_2"),
                    layout.require("game_dongnanxibei_3"), layout.require("game_dongnanxibei_4")},
      pFengNan(layout.require("nan")),
      pFengDong(layout.require("dong")),
      pFengBei(layout.require("bei")),
      pFengXi(layout.require("xi")) {
    hide();
}

void Compass::show(int dealerSlot) {
    hide();
    pCenterFangwei->setVisible(true);
    const bool known = dealerSlot >= screen_slot::kBottom && dealerSlot <= screen_slot::kLeft;
    // An unknown dealer falls back to the winds for kLeft. Subtracting kBottom turns the slot into
    // an index, so kBottom gives 0.
    pDongnanxibei[(known ? dealerSlot : screen_slot::kLeft) - screen_slot::kBottom]->setVisible(true);
}

void Compass::hide() {
    pCenterFangwei->setVisible(false);
    for (Node* winds : pDongnanxibei) winds->setVisible(false);
}

void Compass::pointAt(int slot) {
    int side = screen_slot::kBottom;
    // The list has to follow the slot numbers, counted up from kBottom.
    for (Node* light : {pFengNan, pFengDong, pFengBei, pFengXi}) {
        // A blink may be stopped half faded, so the opacity goes back to 255 before the light is
        // used again.
        light->stopAllActions();
        light->setOpacity(255);
        light->setVisible(side++ == slot);
        if (light->isVisible()) light->runAction(act::forever(act::sequence({act::fadeOut(0.5), act::fadeIn(0.5)})));
    }
}
