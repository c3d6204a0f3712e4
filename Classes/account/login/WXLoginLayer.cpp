#include "account/login/WXLoginLayer.h"

#include "account/login/DDZNewNetLoginLayer.h"
#include "engine/Engine.h"

using namespace engine;

WXLoginLayer::WXLoginLayer() {
    Node* panel = addChild(loadLayout("loading.csb"))->require("loadinglayer");
    panel->require("loadingkuang_layer")->setVisible(false);  // It lies where the button does.
    panel->require<Button>("Button_2")->onClick([] {
        Director::instance().replaceScene(DDZNewNetLoginLayer::scence());
    });
}
