/*
 * Describes whole pages as data: the fixed values of a rule set, followed by its options in a
 * list. A page is only a description here; the widgets are looked up when an OptionPage is built
 * from it. Two of the pages come from the `wildPage` template and differ in widget names and
 * starting choice, so a rule added there appears on both. A field that an option writes stays 0 in
 * the fixed part, since the two would be or-ed together.
 */
#include "createroom/options/SharedPages.h"

namespace options {
namespace {

using namespace rule_flag;

// RuleWord3 of push-down mahjong: what the special hands pay. Without the first bit seven pairs pay twice.
constexpr int32_t kSevenPairsTimes4 = 0x1;
// Each payment has a bit of its own so that they combine: seven pairs at four times and all pungs
// at twice give 0x1 | 0x4 = 0x5.
constexpr int32_t kAllPungsTimes2 = 0x4;
constexpr int32_t kOneSuitTimes4 = 0x8;
constexpr int32_t kAllWindsTimes8 = 0x10;
constexpr int32_t kThirteenOrphansTimes8 = 0x20;
constexpr int32_t kTerminalsTimes6 = 0x40;

// The widget names that the common table has no place for. The order within `honours` and `dealer`
// must match the values in `honoursAndWinds` and `dealerRule`.
struct WildRuleBoxes {
    Names honours, dealer;
    std::string bigAndSmallWins, plainHandsSelfDrawn, followDealer;
};

// `startWinType` has to be one of the two values that `winType` offers. With another value no
// button would start chosen, and the field would be sent as 0.
PageDescription wildPage(const Widgets& widgets, const WildRuleBoxes& boxes, const Prices& prices,
                         int32_t startWinType) {
    // No option here sets the number of players, so 4 is fixed. A screen that adds `players`
    // through `with` gets that 4 cleared first.
    return {{.SubGameType = rule_set::kChaoshanWild, .ManNum = kFourPlayers},
            {
                hands(widgets, prices),
                winType(widgets).startingOn(startWinType),
                honoursAndWinds(boxes.honours),
                dealerRule(boxes.dealer, kWinnerDeals),
                flag(&Paras::RuleWord1, boxes.bigAndSmallWins, kBigAndSmallWins),
                flag(&Paras::RuleWord1, boxes.plainHandsSelfDrawn, kPlainHandsSelfDrawn),
                flag(&Paras::RuleWord1, boxes.followDealer, kFollowDealer),
                wildKind(widgets),
                doubleWithoutWilds(widgets),
                fourWildsWin(widgets),
                birdTiles(widgets),
            }};
}

}  // namespace

// This rule set marks a dealing winner with its own bit, where the other pages here use
// `kWinnerDeals`.
PageDescription chaoshanPage(const Prices& prices) {
    return {{.SubGameType = rule_set::kChaoshan, .ManNum = kFourPlayers},
            {
                hands(kPlainWidgets, prices),
                birdTiles(kPlainWidgets),
                winType(kPlainWidgets),
                dealerRule(kDealerBoxes, kChaoshanWinnerDeals),
            }};
}

PageDescription chaoshanWildPage(const Prices& prices) {
    // Filled by position. The last three members are all strings, so swapping two of them would
    // still compile but attach the boxes to the wrong rules.
    const WildRuleBoxes boxes{kHonourBoxes, kDealerBoxes, "checkbox_xiaohu_guipai", "CheckBox_jihubuchuhu",
                              "CheckBox_genzhuang"};
    return wildPage(kWildPageWidgets, boxes, prices, Paras::kSelfDrawnWinsOnly);
}

PageDescription pushDownPage(const Prices& prices) {
    // The page offers no choice of how to win, so self-drawn wins are a fixed value.
    return {{.SubGameType = rule_set::kPushDown, .ManNum = kFourPlayers, .HupaiType = Paras::kSelfDrawnWinsOnly},
            {
                hands(kPushDownWidgets, prices),
                flag(&Paras::RuleWord1, "tuidaohu_budaifeng", kPushDownNoWinds),
                flag(&Paras::RuleWord1, "tuidaohu_gengzhuang", kFollowDealer),
                dealerRule({"tuidaohu_lunzhuang", "tuidaohu_hupaizuohu"}, kWinnerDeals),
                oneOf(&Paras::RuleWord3, {{"tuidaohu_7dui2bei", 0}, {"tuidaohu_7dui4bei", kSevenPairsTimes4}}),
                flag(&Paras::RuleWord3, "tuidaohu_pengpenghu2bei", kAllPungsTimes2),
                flag(&Paras::RuleWord3, "tuidaohu_qingyise4bei", kOneSuitTimes4),
                flag(&Paras::RuleWord3, "tuidaohu_quanfeng8bei", kAllWindsTimes8),
                flag(&Paras::RuleWord3, "tuidaohu_13yao8bei", kThirteenOrphansTimes8),
                flag(&Paras::RuleWord3, "tuidaohu_yao96bei", kTerminalsTimes6),
                wildKind(kPushDownWidgets),
                doubleWithoutWilds(kPushDownWidgets),
                fourWildsWin(kPushDownWidgets),
                birdTiles(kPushDownWidgets),
            }};
}

PageDescription concealedHandPage(const Prices& prices, int32_t startWinType) {
    const WildRuleBoxes boxes{
        {"mq_wuzi", "mq_wufeng"}, {"mq_lunzhuang", "mq_hupaizuohu"}, "mq_xiaohu", "mq_jihu", "mq_genzhuang"};
    // Without a field, `with` clears no fixed value and `OptionPage::values` passes the group
    // over; 0 and 1 merely tell the boxes apart.
    return wildPage(kConcealedWidgets, boxes, prices, startWinType)
        .with(oneOf(Option::kNotSent, {{"mq_menqingjiabei", 0}, {"mq_bumenqing", 1}}));
}

}  // namespace options
