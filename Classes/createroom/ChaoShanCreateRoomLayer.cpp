/*
 * Builds a tabbed screen from one layout, with three shared pages and two described here that stay
 * hidden. The constructor first wires a second set of buttons to tabs 1 to 3, then adds the pages
 * and shows tab 1. Each tab change runs the base class's switch and then hides the withheld nodes
 * again.
 */
#include "createroom/ChaoShanCreateRoomLayer.h"

#include "createroom/options/SharedPages.h"

using namespace options;

ChaoShanCreateRoomLayer::ChaoShanCreateRoomLayer() : TabbedCreateRoomLayer("chuangjianfangjian_2.csb") {
    layout().require("Node_chaoshan_left_1")->setVisible(true);
    // A second column of tabs, which follows the first but is never shown.
    layout().require("node_jieshi_left")->setVisible(false);
    // These numbers are written by hand and must match the order in which InitChildLayers adds the
    // pages. Each button gets the same tag as the page's own button, so ShowSelectTab enables and
    // disables the two together.
    addTabButton("cjfj_csmj_0", 1);
    addTabButton("cjfj_csgp_0", 2);
    addTabButton("cjfj_tdh_0", 3);
    InitChildLayers();
    ShowSelectTab(1);
}

void ChaoShanCreateRoomLayer::ShowSelectTab(int tab) {
    TabbedCreateRoomLayer::ShowSelectTab(tab);
    // Has to follow the base call, which sets the visibility of every page and would show a
    // withheld one if its tab were chosen. The list also holds tab buttons, among them
    // "cjfj_xwdg", which has no page on this screen.
    for (const char* withheld : {"Node_nanningmajiang", "Node_xunwumajiang", "cjfj_nnmj", "cjfj_xwmj", "cjfj_xwdg"}) {
        layout().require(withheld)->setVisible(false);
    }
}

void ChaoShanCreateRoomLayer::InitChildLayers() {
    // The order of these calls gives the tab numbers, so Nanning becomes 4 and Xunwu 5. A new page
    // placed before them would shift the numbers that the constructor wires by hand.
    InitChaoShanMJLayer();
    InitChaoShanGuipaiLayer();
    InitTuiDaohuLayer();
    InitNanNingLayer();
    InitXunWuLayer();
}

void ChaoShanCreateRoomLayer::InitChaoShanMJLayer() {
    addPage("cjfj_csmj", "Node_chaosanmajiang", chaoshanPage());
}

void ChaoShanCreateRoomLayer::InitChaoShanGuipaiLayer() {
    addPage("cjfj_csgp", "Node_chaosanguipai", chaoshanWildPage());
}

void ChaoShanCreateRoomLayer::InitTuiDaohuLayer() {
    addPage("cjfj_tdh", "Node_tuidaohu", pushDownPage());
}

void ChaoShanCreateRoomLayer::InitNanNingLayer() {
    addPage("cjfj_nnmj", "Node_nanningmajiang",
            {{.SubGameType = rule_set::kNanning},
             {
                 hands({.hands = {"nanning_8ju", "nanning_16ju"}, .roomCards = "text_fangkashu"}, kShortRoomPrices),
                 players({"cjfj_4ren", "cjfj_3ren", "cjfj_2ren"}),
                 winType(kPlainWidgets).startingOn(Paras::kDiscardWinsAllowed),
                 birdTiles(kPlainWidgets),
                 flag(&Paras::RuleWord1, "CheckBox_jihubuchihu", rule_flag::kPlainHandsSelfDrawn).ticked(),
             }});
}

void ChaoShanCreateRoomLayer::InitXunWuLayer() {
    addPage("cjfj_xwmj", "Node_xunwumajiang",
            {{.SubGameType = rule_set::kJiangxi},
             {
                 hands(kPlainWidgets, kShortRoomPrices),
                 players({"xuwu_4ren", "xuwu_3ren", "xuwu_2ren"}),
                 birdTiles(kPlainWidgets),
                 winType(kPlainWidgets).startingOn(Paras::kDiscardWinsAllowed),
                 wildKind(kPlainWidgets).startingOn(kTurnedUpWild),
                 doubleWithoutWilds(kPlainWidgets),
                 fourWildsWin(kPlainWidgets),
             }});
}
