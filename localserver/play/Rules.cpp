/*
 * Turns the options of a room into the rules for its hands and answers from them which tiles are
 * in play, which kind is wild and what a hand is worth. `from` checks the ranges first, then the
 * rule words are decoded, whose bits differ between rule sets. `MJGameLogicManager` decides
 * whether tiles win and which special codes they earn. One table ties those codes to names and
 * multipliers, for scoring as well as for the texts.
 */
#include "localserver/play/Rules.h"

#include <algorithm>

#include "mahjong/records/TableRecords.h"

namespace localserver {
namespace {

using namespace rule_flag;
using Logic = MJGameLogicManager;

constexpr int kMaxHands = 100;
constexpr int kMaxBirds = 10;
constexpr int kWhiteDragon = tiles::kLastDragon;

// A named hand. The two multipliers count only for push-down; the other rule sets use just the
// code and the name.
struct SpecialHand {
    int code;
    const char* name;
    // Zero means that no option raises this hand, so the multiplier without the bit applies.
    int pushDownBit;  ///< Of RuleWord3.
    int pushDownWithBit;
    int pushDownWithoutBit;
};

// Names appear in this order. Hands may share a bit: 0x1 raises every kind of seven pairs, the
// plain one from 2 to 4.
constexpr SpecialHand kSpecialHands[] = {
    {Logic::kAllPungs, "碰碰胡", 0x4, 2, 1},
    {Logic::kMixedOneSuit, "混一色", 0, 1, 1},
    {Logic::kOneSuit, "清一色", 0x8, 4, 1},
    {Logic::kPlainSevenPairs, "七对", 0x1, 4, 2},
    {Logic::kSevenPairsOneQuad, "豪华七对", 0x1, 4, 2},
    {Logic::kSevenPairsTwoQuads, "双豪华七对", 0x1, 4, 2},
    {Logic::kSevenPairsThreeQuads, "三豪华七对", 0x1, 4, 2},
    {Logic::kHonoursOnly, "字一色", 0x10, 8, 1},
    {Logic::kTerminalsAndHonours, "混幺九", 0x40, 6, 1},
    {Logic::kTerminalsOnly, "清幺九", 0x40, 6, 1},
    {Logic::kOrphansHand, "十三幺", 0x20, 8, 1},
    {Logic::kFourKongs, "十八罗汉", 0, 1, 1},
};

int multiplierOf(const Rules& rules, const std::vector<int>& codes) {
    if (rules.options.SubGameType != rule_set::kPushDown) {
        const int multiplier = Logic::Get_ChaoshanMJ_Beishu_By_Special_Type_Data_Orinial(0, codes);
        // A plain hand stays at 1, while 3 becomes 6.
        return rules.bigHandsDouble && multiplier > 1 ? 2 * multiplier : multiplier;
    }
    int best = 1;
    for (const SpecialHand& special : kSpecialHands) {
        if (std::ranges::count(codes, special.code) == 0) continue;
        const bool chosen = rules.options.RuleWord3 & special.pushDownBit;
        // The best hand counts alone and nothing is multiplied: all pungs at 2 and one suit at 4
        // give 4.
        best = std::max(best, chosen ? special.pushDownWithBit : special.pushDownWithoutBit);
    }
    return best;
}

void decodeRuleWords(Rules& rules) {
    const int word = rules.options.RuleWord1;
    // This rule set has its own bit for the dealer and leaves the other rules at their defaults.
    if (rules.options.SubGameType == rule_set::kChaoshan) {
        rules.winnerDeals = word & kChaoshanWinnerDeals;
        return;
    }
    rules.winnerDeals = word & kWinnerDeals;
    rules.followDealer = word & kFollowDealer;
    if (rules.options.SubGameType == rule_set::kPushDown) {
        rules.noWinds = word & kPushDownNoWinds;
    } else {
        rules.noWinds = word & kNoWinds;
        // Leaving out the winds takes precedence if both bits are set.
        rules.noHonours = !rules.noWinds && (word & kNoHonours);
        rules.bigHandsDouble = word & kBigAndSmallWins;
        rules.plainNeedsOwnDraw = word & kPlainHandsSelfDrawn;
    }
    rules.wild = static_cast<Rules::Wild>(rules.options.RuleWord2 & kWildChoice);
    // The two rules below depend on wild tiles and stay off without them.
    if (rules.wild == Rules::Wild::kNone) return;
    rules.doubleWithoutWilds = rules.options.RuleWord2 & kDoubleWithoutWilds;
    rules.fourWildsWin = rules.options.RuleWord2 & kFourWildsWin;
}

/// The kind after this one, round its suit, the winds or the dragons.
int nextKind(int kind) {
    if (kind == tiles::kNorth) return tiles::kEast;
    if (kind == tiles::kLastDragon) return tiles::kRedDragon;
    // Rank 9 goes back to rank 1 of its suit, eight kinds lower.
    return tiles::rankOf(kind) == 9 ? kind - 8 : kind + 1;
}

}  // namespace

bool Rules::dealsRuleSet(int ruleSet) {
    // Relies on the rule sets being numbered in a row between these two.
    return ruleSet >= rule_set::kChaoshan && ruleSet <= rule_set::kPushDown;
}

const Logic::IntSet& Rules::winningMethods() {
    // Built once and shared, so the computer player judges hands by the same methods as the
    // scoring.
    static const Logic::IntSet methods{
        {Logic::kMeldsAndPair, 1}, {Logic::kSevenPairs, 1}, {Logic::kThirteenOrphans, 1}};
    return methods;
}

std::optional<Rules> Rules::from(const MJ_Room_Create_Basic_Paras& options) {
    const auto within = [](int value, int lowest, int highest) { return value >= lowest && value <= highest; };
    // One value out of range refuses the whole room; nothing is cut down to fit.
    if (!dealsRuleSet(options.SubGameType) || !within(options.JuShu, 1, kMaxHands) ||
        !within(options.ManNum, 2, kMaxChairs) || !within(options.ZhuaNiaoCount, 0, kMaxBirds)) {
        return std::nullopt;
    }
    // Rules not named here keep their defaults until the rule words are decoded.
    Rules rules{.options = options,
                .hands = options.JuShu,
                .seats = options.ManNum,
                .birds = options.ZhuaNiaoCount,
                .discardWins = options.HupaiType == MJ_Room_Create_Basic_Paras::kDiscardWinsAllowed,
                .autoPlay = options.ChaoshiTuoguan != 0};
    decodeRuleWords(rules);
    return rules;
}

std::vector<int> Rules::tileSet() const {
    // A dragon that was chosen as the wild tile stays in play without the other honours.
    const int chosenWild = wild == Wild::kTurnedUp ? 0 : wildKind(tiles::kNoTile);
    std::vector<int> set;
    for (int kind : tiles::kKinds) {
        // Without winds the dragons stay, as only kinds up to North are left out. Without honours
        // but with a red dragon as the wild tile, its four copies remain beside the suits.
        const bool leftOut = tiles::isHonour(kind) && (noHonours || (noWinds && kind <= tiles::kNorth));
        if (leftOut && kind != chosenWild) continue;
        for (int copy = 1; copy <= tiles::kCopies; ++copy) set.push_back(tiles::idOf(kind, copy));
    }
    return set;
}

// Looks at the tile only if the wild kind is turned up, so other callers may pass `kNoTile`.
// Without a wild kind it gives 0.
int Rules::wildKind(int turnedUp) const {
    switch (wild) {
        case Wild::kWhiteDragon: return kWhiteDragon;
        case Wild::kRedDragon: return tiles::kRedDragon;
        case Wild::kTurnedUp: return nextKind(tiles::kindOf(turnedUp));
        default: return 0;
    }
}

std::optional<HandValue> Rules::valueOf(const std::vector<int>& hand, Logic::Melds melds, int wildKind,
                                        bool onDiscard) const {
    const auto [counts, wilds] = Logic::countHand(hand, {{wildKind, 1}});
    int winType = Logic::kNoWin;
    if (!Logic::Caculate_Can_Hupai_And_Fanshu(counts, wilds, winType, winningMethods())) {
        // Reached only if the tiles do not win by their shape. Four wilds then win at 1 on an own
        // draw, without the doubling below.
        if (fourWildsWin && wilds == tiles::kCopies && !onDiscard) return HandValue{1, {"四鬼胡牌"}};
        return std::nullopt;
    }

    std::vector<int> codes;
    Logic::CaculateHupai_Specail_Leixing(counts, wilds, melds, winType, codes);
    HandValue value{multiplierOf(*this, codes), {}};
    // Tested before the doubling for a hand without wilds, so that doubling cannot make a plain
    // hand good enough to win on a discard.
    if (onDiscard && plainNeedsOwnDraw && value.multiplier == 1) return std::nullopt;
    for (const SpecialHand& special : kSpecialHands) {
        if (std::ranges::count(codes, special.code) > 0) value.names.push_back(special.name);
    }
    if (value.names.empty()) value.names.push_back("鸡胡");
    // A hand worth 4 without a wild tile becomes 8.
    if (doubleWithoutWilds && wilds == 0) {
        value.multiplier *= 2;
        value.names.push_back("无鬼");
    }
    return value;
}

std::vector<std::string> Rules::ruleLines() const {
    // Indexed by the value of `Rules::Wild`, so both must keep the same order.
    constexpr const char* kWildNames[] = {"无鬼", "白板做鬼", "红中做鬼", "翻鬼"};
    std::vector<std::string> lines{std::to_string(seats) + "人" + std::to_string(hands) + "局",
                                   birds > 0 ? "奖" + std::to_string(birds) + "码" : "无码",
                                   discardWins ? "可吃胡" : "自摸胡", winnerDeals ? "胡牌坐庄" : "轮庄",
                                   kWildNames[static_cast<int>(wild)]};
    const std::pair<bool, const char*> flags[] = {
        {noWinds, "无风"},          {noHonours, "无字"},
        {followDealer, "跟庄"},     {plainNeedsOwnDraw, "鸡胡不能吃胡"},
        {bigHandsDouble, "大小胡"}, {doubleWithoutWilds, "无鬼翻倍"},
        {fourWildsWin, "四鬼胡牌"}, {autoPlay, "超时托管"},
    };
    for (const auto& [chosen, name] : flags) {
        if (chosen) lines.push_back(name);
    }
    return lines;
}

std::vector<std::string> Rules::multiplierLines() const {
    std::vector<std::string> lines;
    for (const auto& special : kSpecialHands) {
        // These variants are scored but get no line of their own.
        const bool rareVariant = special.code == Logic::kSevenPairsTwoQuads ||
                                 special.code == Logic::kSevenPairsThreeQuads || special.code == Logic::kTerminalsOnly;
        // Asks the scoring itself, so the text agrees with what is paid. A hand at 1, such as the
        // mixed suit in push-down, is left out.
        const int multiplier = multiplierOf(*this, {special.code});
        if (multiplier > 1 && !rareVariant) lines.push_back(special.name + (" " + std::to_string(multiplier)) + "倍");
    }
    return lines;
}

}  // namespace localserver
