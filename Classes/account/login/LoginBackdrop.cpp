#include "account/login/LoginBackdrop.h"

#include "engine/Engine.h"

using namespace engine;

LoginBackdrop::LoginBackdrop(Node& screen)
    : root(screen.addChild(loadLayout("loading.csb"))),
      weChatButton(root->require<Button>("Button_2")),
      guestButton(root->require<Button>("Button_youkedenglu")),
      loadingFrame(root->require("loadingkuang_layer")) {
    root->require("loading_chaoshanmj")->setVisible(true);
    root->require("loading_jieshimj")->setVisible(false);
    root->require("loading_xunwu")->setVisible(false);
}

void LoginBackdrop::makeWaitingLook() const {
    weChatButton->setVisible(false);
    guestButton->setVisible(false);
    loadingFrame->require("loading_jiazai")->runAction(act::forever(act::rotateBy(0.5, 180)));
}
