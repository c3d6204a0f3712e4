// Where the hall's buttons lead.

#include "account/DevuvMJManager.h"
#include "createroom/ChaoShanCreateRoomLayer.h"
#include "engine/Engine.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "lobby/keypads/MJShuruTuiguangYuanIdLayer.h"
#include "lobby/keypads/majiangJoinRoomLayer.h"
#include "lobby/popups/MJFankuiLayer.h"
#include "lobby/popups/NewGameSettingLayer.h"
#include "lobby/popups/SRMJMessageLayer.h"
#include "lobby/popups/SRMJShareLayer.h"
#include "lobby/popups/SRMJUserInfoLayer.h"
#include "lobby/popups/WanfaConfigShowLayer.h"
#include "lobby/records/SRMJZhanjiLayer.h"
#include "lobby/shop/MJShangchengLayer.h"

using namespace engine;

// Ties layout buttons to handlers through one table, so a new button needs only a row here. Two
// rows, shop and addgold, lead to the same shop.
void MaJiangHallLayer::bindButtons(Node& layout) {
    using Hall = MaJiangHallLayer;
    static constexpr std::pair<const char*, void (Hall::*)()> kButtons[] = {
        {"chuangjian", &Hall::onMenuCreateRooom},
        {"jairu", &Hall::onMenuJoinRoom},
        {"share", &Hall::onMenuShare},
        {"zhanji", &Hall::onMenuZhangJi},
        {"mes", &Hall::onMenuMassage},
        {"shop", &Hall::onMenuShop},
        {"addgold", &Hall::onMenuShop},
        {"wanfa", &Hall::onMenuWanfa},
        {"fankui", &Hall::onMenuFanKui},
        {"set", &Hall::onMenuSetting},
        {"Button_yaoqingma", &Hall::onMenuYaoqingMa},
    };
    // Each handler is bound to the bare pointer of this hall, so the buttons must not outlive it.
    for (const auto& [name, handler] : kButtons) layout.require<Button>(name)->onClick(std::bind_front(handler, this));
}

// The seat is read once, before the way back starts, so the caller gets that first reading
// whatever CheckNeedReEnterGameRoom changes. On true the caller must do nothing more.
bool MaJiangHallLayer::returnsToTable() {
    const bool seated = DevuvMJManager::GetInstance()->Get_IS_MJ_In_Game_Table();
    if (seated) CheckNeedReEnterGameRoom();
    return seated;
}

void MaJiangHallLayer::onMenuCreateRooom() {
    if (returnsToTable()) return;
    // Reached only without a seat. This replaces the whole hall scene, where the join button just
    // lays a keypad over it.
    Director::instance().replaceScene(ChaoShanCreateRoomLayer::scence());
}

void MaJiangHallLayer::onMenuJoinRoom() {
    if (!returnsToTable()) popupModelLayer(majiangJoinRoomLayer::create());
}

// The records are a scene of their own, so this bypasses popupModelLayer and the hall goes away.
void MaJiangHallLayer::onMenuZhangJi() {
    Director::instance().replaceScene(SRMJZhanjiLayer::scence());
}

void MaJiangHallLayer::onMenuYaoqingMa() {
    popupModelLayer(MJShuruTuiguangYuanIdLayer::create());
}

void MaJiangHallLayer::onMenuShare() {
    popupModelLayer(SRMJShareLayer::create());
}

void MaJiangHallLayer::onMenuMassage() {
    popupModelLayer(SRMJMessageLayer::create());
}

void MaJiangHallLayer::onMenuShop() {
    popupModelLayer(MJShangchengLayer::create());
}

void MaJiangHallLayer::onMenuWanfa() {
    popupModelLayer(WanfaConfigShowLayer::create());
}

void MaJiangHallLayer::onMenuFanKui() {
    popupModelLayer(MJFankuiLayer::create());
}

void MaJiangHallLayer::onMenuSetting() {
    popupModelLayer(NewGameSettingLayer::create());
}

// Has no row in the table of bindButtons, so changes to that table do not reach it.
void MaJiangHallLayer::onMenuUserFace() {
    popupModelLayer(SRMJUserInfoLayer::create());
}
