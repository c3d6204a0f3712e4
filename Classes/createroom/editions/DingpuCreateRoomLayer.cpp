/*
 * Builds a four-tab screen out of shared pages, three with the short-room prices and a
 * concealed-hand page with prices of its own. The constructor adds the pages before it shows tab
 * 1, which needs a page to exist.
 */
#include "createroom/editions/DingpuCreateRoomLayer.h"

#include "createroom/options/SharedPages.h"

using namespace options;

DingpuCreateRoomLayer::DingpuCreateRoomLayer() : TabbedCreateRoomLayer("chuangjianfangjian_7.csb") {
    InitChildLayers();
    ShowSelectTab(1);
}

void DingpuCreateRoomLayer::InitChildLayers() {
    // The order of these calls sets the tab numbers, 1 to 4.
    InitChaoShanMJLayer();
    InitChaoShanGuipaiLayer();
    InitTuiDaohuLayer();
    InitGuangDongMenQIngLayer();
}

void DingpuCreateRoomLayer::InitChaoShanMJLayer() {
    addPage("cjfj_csmj", "Node_chaosanmajiang", chaoshanPage(kShortRoomPrices));
}

void DingpuCreateRoomLayer::InitChaoShanGuipaiLayer() {
    addPage("cjfj_csgp", "Node_chaosanguipai", chaoshanWildPage(kShortRoomPrices));
}

void DingpuCreateRoomLayer::InitTuiDaohuLayer() {
    addPage("cjfj_tdh", "Node_tuidaohu", pushDownPage(kShortRoomPrices));
}

void DingpuCreateRoomLayer::InitGuangDongMenQIngLayer() {
    addPage("cjfj_nnmj", "Node_chaoanmenqing", concealedHandPage(Prices{2, 4, 8, 16}, Paras::kDiscardWinsAllowed));
}
