/*
 * Describes five pages for one tabbed screen, all built on jiangxiPage, which fixes four players
 * and offers the number of hands and the bird tiles. Three of them go through pageWithDealerRule,
 * which adds the win type and the dealer rule; the other two fix one of these in the record
 * instead. The constructor adds the pages in tab order and then shows tab 1.
 */
#include "createroom/editions/SaiwenCreateRoomLayer.h"

#include "createroom/options/Options.h"

using namespace options;

namespace {

/// These rule sets give each rule a whole word, which is 0 or this.
constexpr int32_t kOn = 1;

/// What every page of this edition has.
PageDescription jiangxiPage(Paras fixed) {
    // No page here offers a choice of players, so the number is set in the fixed values. `fixed`
    // is a copy, which leaves the caller's record alone.
    fixed.ManNum = kFourPlayers;
    return {fixed, {hands(kPlainWidgets), birdTiles(kPlainWidgets).startingOn(0)}};
}

// `startRule` is the dealer rule's value when the page opens: Ningdu starts with `kOn`, the
// Shicheng pages that come through here with 0.
PageDescription pageWithDealerRule(int32_t ruleSet, int32_t startRule) {
    return jiangxiPage({.SubGameType = ruleSet})
        .with(winType(kPlainWidgets))
        .with(dealerRule(kDealerBoxes, kOn).startingOn(startRule));
}

}  // namespace

SaiwenCreateRoomLayer::SaiwenCreateRoomLayer() : TabbedCreateRoomLayer("chuangjianfangjian_5.csb") {
    InitChildLayers();
    ShowSelectTab(1);
}

void SaiwenCreateRoomLayer::InitChildLayers() {
    // The order of these calls sets the tab numbers, 1 to 5.
    InitNingDouLayer();
    InitShichengFangHuLayer();
    InitShichengXunBaoLayer();
    InitShichengHongZhongayer();
    InitYihuangayer();
}

void SaiwenCreateRoomLayer::InitNingDouLayer() {
    addPage("cjfj_xwmj", "Node_ningdumajiang", pageWithDealerRule(rule_set::kNingdu, kOn));
}

void SaiwenCreateRoomLayer::InitShichengFangHuLayer() {
    addPage("cjfj_xwdg", "Node_shichengfanghu", pageWithDealerRule(rule_set::kShichengFanghu, 0));
}

void SaiwenCreateRoomLayer::InitShichengXunBaoLayer() {
    // The dealer rule is fixed in RuleWord1 here, so the page has no dealer boxes. The "deguo" box
    // goes to RuleWord3 and leaves that word alone.
    addPage("cjfj_xwmq", "Node_shichengxuanbao",
            jiangxiPage({.SubGameType = rule_set::kShichengXunbao, .RuleWord1 = rule_flag::kWinnerDeals})
                .with(winType(kPlainWidgets))
                .with(flag(&Paras::RuleWord3, "CheckBox_deguo", kOn).ticked())
                .with(wildKind(kPlainWidgets, Option::Kind::OneOf).startingOn(kTurnedUpWild)));
}

void SaiwenCreateRoomLayer::InitShichengHongZhongayer() {
    const Option replacementDraw = flag(Option::kNotSent, "CheckBox_mohongzhongbupai", kOn).ticked();
    addPage("cjfj_gzmj", "Node_shichengjiazhongmo",
            pageWithDealerRule(rule_set::kShichengRedDragon, 0).with(replacementDraw));
}

void SaiwenCreateRoomLayer::InitYihuangayer() {
    // The win type is fixed to allow discard wins, so no win-type option is added. Each of the
    // three rule words carries one choice.
    addPage("cjfj_gzcg", "Node_yihuangmajiang",
            jiangxiPage({.SubGameType = rule_set::kYihuang, .HupaiType = Paras::kDiscardWinsAllowed})
                .with(oneOf(&Paras::RuleWord1, {{"bushaozhuang", 0}, {"shangzhuang", kOn}}))
                // The names of the two cap boxes are crossed; their captions follow the values.
                .with(oneOf(&Paras::RuleWord2, {{"tuidaohu_fengding20pao", 10}, {"tuidaohu_fengding10pao", 20}}))
                .with(oneOf(&Paras::RuleWord3, {{"bubangpao", 0}, {"bang1pao", kOn}})));
}
