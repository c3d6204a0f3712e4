/*
 * Builds a six-tab screen almost wholly from shared pages, pairing each tab button with a page
 * node of the layout. The constructor adds the pages in tab order and then shows tab 1. Only the
 * Jiangmen page adds an option, the number of players.
 */
#include "createroom/editions/YanboCreateRoomLayer.h"

#include "createroom/options/SharedPages.h"

using namespace options;

YanboCreateRoomLayer::YanboCreateRoomLayer() : TabbedCreateRoomLayer("chuangjianfangjian_6.csb") {
    InitChildLayers();
    ShowSelectTab(1);
}

// Pages 1, 3 and 4 differ only in their captions: all three ask for a Chaoshan room.
void YanboCreateRoomLayer::InitChildLayers() {
    // The order of these calls sets the tab numbers, 1 to 6.
    InitGuangDongMJLayer();
    InitGuangDongTuiDaohuLayer();
    InitHongZhongWangMJLayer();
    InitChaoShanMjLayer();
    InitJiangMen_TuiDaoHuLayer();
    InitGuangDongMenQIngLayer();
}

void YanboCreateRoomLayer::InitGuangDongMJLayer() {
    addPage("cjfj_csmj", "Node_guangdongmajiang", chaoshanPage());
}

void YanboCreateRoomLayer::InitGuangDongTuiDaohuLayer() {
    // The pairing of button and page is made only here: on this screen "cjfj_csgp" opens the
    // push-down page, and "cjfj_tdh" the red-dragon one.
    addPage("cjfj_csgp", "Node_guangdongtuidaohu", pushDownPage());
}

void YanboCreateRoomLayer::InitHongZhongWangMJLayer() {
    addPage("cjfj_tdh", "Node_hongzhongmajaing", chaoshanPage());
}

void YanboCreateRoomLayer::InitChaoShanMjLayer() {
    addPage("cjfj_nnmj", "Node_chaosanmajaing", chaoshanPage());
}

void YanboCreateRoomLayer::InitJiangMen_TuiDaoHuLayer() {
    const Option seats = radio(&Paras::ManNum, {{"tuidaohu_2ren", 2}, {"tuidaohu_3ren", 3}, {"tuidaohu_4ren", 4}});
    // Four players is listed last but chosen at the start.
    addPage("cjfj_xwmj", "Node_jingmentuidaohu", pushDownPage().with(seats.startingOn(kFourPlayers)));
}

void YanboCreateRoomLayer::InitGuangDongMenQIngLayer() {
    addPage("cjfj_xwdg", "Node_guangdongmenqing", concealedHandPage(kUsualPrices, Paras::kSelfDrawnWinsOnly));
}
