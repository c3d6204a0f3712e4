/*
 * Turns a room's options into Chinese text for the felt and for invitations, and its rule-set code
 * into a name. The public functions branch on SubGameType; a rule set with a full description has
 * its own helper, which joins fragments and adds an empty string for an option that is off. How
 * RuleWord1 is read depends on the rule set: decimal digits for one, bit masks for the others
 * described in full.
 */
#include "table/RuleTexts.h"

#include "engine/platform/Format.h"

namespace rule_texts {
namespace {

using engine::format;
using Options = MJ_Room_Create_Basic_Paras;

constexpr const char* kDefaultName = "zevi";
constexpr std::pair<int, const char*> kNames[] = {
    {rule_set::kRedDragonWild, "红中麻将"},
    {rule_set::kChaoshanWild, "潮汕鬼牌"},
    {rule_set::kPushDown, "推倒胡"},
    {rule_set::kNingdu, "宁都麻将"},
    {rule_set::kShichengFanghu, "石城放胡"},
    {rule_set::kShichengXunbao, "石城寻宝"},
    {rule_set::kShichengRedDragon, "石城红中补牌"},
    {rule_set::kYihuang, "宜黄麻将"},
    {rule_set::kJiangxi, "寻乌麻将"},
    {rule_set::kXunwuDeguo, "寻乌德国"},
    {rule_set::kTwoTileDiscard, "寻乌门清"},
    {rule_set::kXunwuGuangdong, "广东麻将(寻乌)"},
};

using namespace rule_flag;

// A flag test converts to bool, so any non-zero mask result counts as chosen. Fragments carry
// their own spaces, so a skipped one leaves no gap.
std::string when(bool chosen, const char* text) {
    return chosen ? text : "";
}

bool winsOnDiscards(const Options& options) {
    return options.HupaiType == Options::kDiscardWinsAllowed;
}

const char* winText(const Options& options) {
    return winsOnDiscards(options) ? "可吃胡" : "自摸胡";
}

const char* spacedWinText(const Options& options) {
    return winsOnDiscards(options) ? "可吃胡 " : "自摸胡 ";
}

const char* dealerText(bool winnerDeals) {
    return winnerDeals ? "胡牌坐庄 " : "轮庄 ";
}

std::string wildText(int flags) {
    // Indexed by the masked value, so kWildChoice may let through only 0 to 3, in this order.
    constexpr const char* kChoices[] = {"无鬼 ", "白板做鬼 ", "红中做鬼 ", "翻鬼 "};
    const int choice = flags & kWildChoice;
    // With no wild tiles the two extras are left out, even if their flags are set.
    if (choice == 0) return kChoices[choice];
    return kChoices[choice] + when(flags & kDoubleWithoutWilds, "无鬼翻倍 ") + when(flags & kFourWildsWin, "四鬼胡牌 ");
}

/// This rule set keeps its flags in decimal digits.
std::string redDragonText(const Options& options) {
    // The ones digit switches 庄闲 and the tens digit 可胡七对: 10 gives only the second, 11 gives both,
    // 100 neither.
    return format("%d人红中麻将 奖%d码 %s ", options.ManNum, options.ZhuaNiaoCount, winText(options)) +
           when(options.RuleWord1 % 10 != 0, " 庄闲") + when(options.RuleWord1 % 100 / 10 != 0, " 可胡七对");
}

std::string chaoshanText(const Options& options) {
    return format("%d人zevi 奖%d码 %s ", options.ManNum, options.ZhuaNiaoCount, winText(options)) +
           dealerText(options.RuleWord1 & kChaoshanWinnerDeals);
}

std::string chaoshanWildText(const Options& options) {
    const int flags = options.RuleWord1;
    // kNoWinds takes precedence: with both flags set only 无风 is printed, not 无字. The wild-tile
    // flags come from RuleWord2, apart from the rest.
    return format("%d人潮汕鬼牌 奖%d码 %s ", options.ManNum, options.ZhuaNiaoCount, spacedWinText(options)) +
           dealerText(flags & kWinnerDeals) + (flags & kNoWinds ? "无风 " : when(flags & kNoHonours, "无字 ")) +
           when(flags & kBigAndSmallWins, "大小胡 ") + when(flags & kPlainHandsSelfDrawn, "鸡胡不能吃胡 ") +
           when(flags & kFollowDealer, "跟庄 ") + wildText(options.RuleWord2);
}

std::string pushDownText(const Options& options) {
    const int flags = options.RuleWord1;
    return format("%d人推倒胡 奖%d码 %s ", options.ManNum, options.ZhuaNiaoCount, spacedWinText(options)) +
           dealerText(flags & kWinnerDeals) + when(flags & kPushDownNoWinds, "不带风 ") +
           when(flags & kFollowDealer, "跟庄 ") + wildText(options.RuleWord2);
}

}  // namespace

std::string GetMajiangName(const Room& room) {
    // A code without a row ends at kDefaultName, so a new rule set needs a row in kNames to be
    // named.
    for (const auto& [code, name] : kNames) {
        if (code == room.options.SubGameType) return name;
    }
    return kDefaultName;
}

std::string GetCreateParaInitDispalyInfo(const Room& room) {
    if (room.roomKind != Room::kPrivateRoom) return "";
    const Options& options = room.options;
    // Here a discard win is added to the self-drawn one instead of replacing it as in winText: a
    // ZhuaNiaoCount of 2 with discard wins gives 奖2码 自摸胡可吃胡. kJiangxi prints no win part.
    const std::string wins =
        options.SubGameType == rule_set::kJiangxi ? "" : "自摸胡" + when(winsOnDiscards(options), "可吃胡");
    return format("奖%d码 %s", options.ZhuaNiaoCount, wins.c_str());
}

std::string GeSendYaoqingParaInitDispalyInfo(const Room& room) {
    if (room.roomKind != Room::kPrivateRoom) return "";
    const Options& options = room.options;
    switch (options.SubGameType) {
        case rule_set::kRedDragonWild: return redDragonText(options);
        case rule_set::kChaoshan: return chaoshanText(options);
        case rule_set::kChaoshanWild: return chaoshanWildText(options);
        case rule_set::kPushDown: return pushDownText(options);
        // A rule set without a helper of its own gets only the count and the win rule.
        default: return format("奖%d码 %s ", options.ZhuaNiaoCount, winText(options));
    }
}

}  // namespace rule_texts
