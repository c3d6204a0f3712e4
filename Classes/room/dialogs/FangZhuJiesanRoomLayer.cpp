/*
 * Shows a dialog from a layout file in which either button closes it, but only the confirming one
 * tells the listener.
 */
#include "room/dialogs/FangZhuJiesanRoomLayer.h"

#include "engine/Engine.h"

using namespace engine;

FangZhuJiesanRoomLayer* FangZhuJiesanRoomLayer::create() {
    return make<FangZhuJiesanRoomLayer>();
}

FangZhuJiesanRoomLayer::FangZhuJiesanRoomLayer() {
    Node* layout = addDimmedLayout("jiesanfangjian.csb", 100);
    layout->require<Button>("Button_ok")->onClick([this] { OnMenuConfirm(); });
    layout->require<Button>("Button_cancel")->onClick([this] { OnMenuCcancel(); });
}

void FangZhuJiesanRoomLayer::OnMenuConfirm() {
    // Told before the removal, after which the layer may be gone.
    if (m_Lisnter) m_Lisnter->OnFangZhu_Zhudong_Jiesan_Room_Event();
    removeFromParent();
}
