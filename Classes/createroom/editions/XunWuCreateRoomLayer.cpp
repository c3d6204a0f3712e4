/*
 * Describes four pages for one tabbed screen. xunwuPage gives each its hands, players, win type
 * and bird tiles, and each page then adds its own wild-tile choice and, on three of them, further
 * rules. The widget names differ from page to page because all pages live in one layout. The
 * constructor adds the pages in tab order and then shows tab 1.
 */
#include "createroom/editions/XunWuCreateRoomLayer.h"

#include "createroom/options/Options.h"

using namespace options;
using namespace rule_flag;

namespace {

// One bit of RuleWord1. On the concealed-hand page it shares that word with the follow-dealer and
// no-winds flags, so it must not overlap them.
constexpr int32_t kConcealedHandsDouble = 0x80;

const Prices kPrices{1, 2, 3, 6};

/// What every page of this edition has.
PageDescription xunwuPage(int32_t ruleSet, const Widgets& widgets, const Names& playerButtons,
                          const Prices& prices = kPrices) {
    // The rule set is the only fixed value; the rest comes from the options. Every page opens with
    // discard wins allowed.
    return {{.SubGameType = ruleSet},
            {
                hands(widgets, prices),
                players(playerButtons),
                winType(widgets).startingOn(Paras::kDiscardWinsAllowed),
                birdTiles(widgets),
            }};
}

}  // namespace

XunWuCreateRoomLayer::XunWuCreateRoomLayer() : TabbedCreateRoomLayer("chuangjianfangjian_4.csb") {
    InitChildLayers();
    ShowSelectTab(1);
}

void XunWuCreateRoomLayer::InitChildLayers() {
    // The order of these calls sets the tab numbers, 1 to 4.
    InitXunWUMJLayer();
    InitXunWuDeGuoLayer();
    InitXunWuMenQingLayer();
    InitNanNingLayer();
}

void XunWuCreateRoomLayer::InitXunWUMJLayer() {
    // Works on a copy, so that the replaced wild-tile names do not reach the other users of
    // kPlainWidgets. The hands, win type and bird tiles keep their plain names.
    Widgets widgets = kPlainWidgets;
    widgets.wildKind = {"guipai_wugui_0", "guipai_baibanzuogui_0", "guipai_fongzhongzuogui_0", "guipai_fangui_0"};
    // This page's dealer rule uses `kChaoshanWinnerDeals`, while the next two use `kWinnerDeals`;
    // the flag has to suit the rule set.
    addPage("cjfj_xwmj", "Node_xuwunajiang",
            xunwuPage(rule_set::kJiangxi, widgets, {"xuwu_4ren_0", "xuwu_3ren_0", "xuwu_2ren_0"})
                .with(wildKind(widgets).startingOn(kTurnedUpWild))
                .with(dealerRule(kDealerBoxes, kChaoshanWinnerDeals)));
}

void XunWuCreateRoomLayer::InitXunWuDeGuoLayer() {
    // The widget set passed to xunwuPage and to wildKind must be the same one, or the page would
    // look for another page's boxes.
    addPage("cjfj_xwdg", "Node_xuwudeguo",
            xunwuPage(rule_set::kXunwuDeguo, kWildPageWidgets, {"xuwu_4ren_0_0", "xuwu_3ren_0_0", "xuwu_2ren_0_0"})
                .with(wildKind(kWildPageWidgets).startingOn(kTurnedUpWild))
                .with(honoursAndWinds(kHonourBoxes))
                .with(dealerRule(kDealerBoxes, kWinnerDeals))
                .with(flag(&Paras::RuleWord1, "CheckBox_genzhuang", kFollowDealer)));
}

void XunWuCreateRoomLayer::InitXunWuMenQingLayer() {
    const Names playerButtons{"xuwu_4ren_0_0_0", "xuwu_3ren_0_0_0", "xuwu_2ren_0_0_0"};
    addPage("cjfj_xwmq", "Node_xuwumenqing",
            xunwuPage(rule_set::kTwoTileDiscard, kPushDownWidgets, playerButtons)
                .with(wildKind(kPushDownWidgets).startingOn(kTurnedUpWild))
                .with(flag(&Paras::RuleWord1, "CheckBox_genzhuang", kFollowDealer))
                .with(flag(&Paras::RuleWord1, "tuidaohu_menqingfabbei", kConcealedHandsDouble).ticked())
                .with(flag(&Paras::RuleWord1, "guipai_wanfa_wufeng", kPushDownNoWinds))
                .with(dealerRule(kDealerBoxes, kWinnerDeals)));
}

void XunWuCreateRoomLayer::InitNanNingLayer() {
    // Passes its own prices, which differ from kPrices in the last one, 8 for 6. The wild-tile
    // choice is given no starting value here, unlike on the other pages.
    addPage(
        "cjfj_gzmj", "Node_guangzhoumajiang",
        xunwuPage(rule_set::kXunwuGuangdong, kPlainWidgets, {"xuwu_4ren", "xuwu_3ren", "xuwu_2ren"}, Prices{1, 2, 3, 8})
            .with(wildKind(kPlainWidgets)));
}
