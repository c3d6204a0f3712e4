/*
 * Checks the texts that describe a room's rules: the long invitation, the short form on the felt
 * and the bare name of the game. Each case builds a room from option numbers and compares the
 * whole text, so doubled and trailing spaces count.
 */
#include <gtest/gtest.h>

#include "table/RuleTexts.h"

namespace {

// The fixed 3 and 6 come back in the texts as 3人 and 奖6码.
rule_texts::Room roomOf(int ruleSet, int winType, int flags = 0, int wildFlags = 0) {
    return {.roomKind = 4, .options = {ruleSet, 8, 3, 6, winType, flags, wildFlags}};
}

TEST(RuleTexts, TheInvitationNamesEveryOption) {
    // Flag bits are read per rule set: 0x1 gives 胡牌坐庄 under 31, but 轮庄 无字 under 32.
    const std::pair<rule_texts::Room, const char*> cases[] = {
        {roomOf(1, 1, 11), "3人红中麻将 奖6码 自摸胡  庄闲 可胡七对"},
        {roomOf(1, 2, 110), "3人红中麻将 奖6码 可吃胡  可胡七对"},
        {roomOf(31, 1, 0x1), "3人zevi 奖6码 自摸胡 胡牌坐庄 "},
        {roomOf(31, 2, 0x8), "3人zevi 奖6码 可吃胡 轮庄 "},
        {roomOf(32, 2, 0x7b, 0x1b),
         "3人潮汕鬼牌 奖6码 可吃胡  胡牌坐庄 无风 大小胡 鸡胡不能吃胡 跟庄 翻鬼 无鬼翻倍 四鬼胡牌 "},
        {roomOf(32, 1, 0x1, 0x18), "3人潮汕鬼牌 奖6码 自摸胡  轮庄 无字 无鬼 "},
        {roomOf(33, 1, 0x49, 0x11), "3人推倒胡 奖6码 自摸胡  胡牌坐庄 不带风 跟庄 白板做鬼 四鬼胡牌 "},
        {roomOf(33, 1, 0x32, 0x2), "3人推倒胡 奖6码 自摸胡  轮庄 红中做鬼 "},
        {roomOf(72, 2, -1, -1), "奖6码 可吃胡 "},
        {{.options = {32}}, ""},
    };
    for (const auto& [room, text] : cases) EXPECT_EQ(rule_texts::GeSendYaoqingParaInitDispalyInfo(room), text);
}

TEST(RuleTexts, TheFeltHasTheShortForm) {
    EXPECT_EQ(rule_texts::GetCreateParaInitDispalyInfo(roomOf(33, 1)), "奖6码 自摸胡");
    EXPECT_EQ(rule_texts::GetCreateParaInitDispalyInfo(roomOf(33, 2)), "奖6码 自摸胡可吃胡");
    EXPECT_EQ(rule_texts::GetCreateParaInitDispalyInfo(roomOf(121, 2)), "奖6码 ");
    EXPECT_EQ(rule_texts::GetCreateParaInitDispalyInfo({}), "");
    EXPECT_EQ(rule_texts::GetMajiangName(roomOf(123, 1)), "寻乌门清");
    EXPECT_EQ(rule_texts::GetMajiangName(roomOf(41, 1)), "zevi");
}

}  // namespace
