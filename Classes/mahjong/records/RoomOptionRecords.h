#pragma once

// The options that a room is created with.

#include "net/Wire.h"

/// Rule-set codes (`SubGameType`). The regional sets 71 to 75, 122 and 124 change nothing in the models.
namespace rule_set {
constexpr int32_t kRedDragonWild = 1;
constexpr int32_t kChaoshan = 31;
constexpr int32_t kChaoshanWild = 32;
constexpr int32_t kPushDown = 33;
constexpr int32_t kNanning = 41;
constexpr int32_t kNingdu = 71, kShichengFanghu = 72, kShichengXunbao = 73, kShichengRedDragon = 74, kYihuang = 75;
constexpr int32_t kJiangxi = 121, kXunwuDeguo = 122, kTwoTileDiscard = 123, kXunwuGuangdong = 124;
}  // namespace rule_set

/// The flags of the rule sets 31 to 33.
namespace rule_flag {
// RuleWord1. Bit 0x1 means something else in each rule set.
constexpr int32_t kChaoshanWinnerDeals = 0x1;
constexpr int32_t kPushDownNoWinds = 0x1;
constexpr int32_t kNoHonours = 0x1;
constexpr int32_t kNoWinds = 0x2;
constexpr int32_t kWinnerDeals = 0x8;
constexpr int32_t kBigAndSmallWins = 0x10;
constexpr int32_t kPlainHandsSelfDrawn = 0x20;
constexpr int32_t kFollowDealer = 0x40;
// RuleWord2
constexpr int32_t kWildChoice = 0x3;  ///< 0 none, 1 white dragon, 2 red dragon, 3 by a turned-up tile.
constexpr int32_t kDoubleWithoutWilds = 0x8;
constexpr int32_t kFourWildsWin = 0x10;
}  // namespace rule_flag

/// The options of a room.
struct MJ_Room_Create_Basic_Paras {
    static constexpr int32_t kSelfDrawnWinsOnly = 1;
    static constexpr int32_t kDiscardWinsAllowed = 2;

    int32_t SubGameType = 0;    ///< The rule set.
    int32_t JuShu = 0;          ///< Hands that the room plays.
    int32_t ManNum = 0;         ///< Seats.
    int32_t ZhuaNiaoCount = 0;  ///< Bird tiles drawn after a win.
    int32_t HupaiType = 0;      ///< How a hand may be won: one of the constants above.
    int32_t RuleWord1 = 0;      ///< Flags whose meaning depends on the rule set.
    int32_t RuleWord2 = 0;      ///< Wild-tile flags.
    int32_t RuleWord3 = 0;      ///< Flags of the special-hand multipliers.
    int32_t reserved[4]{};
    int32_t ChaoshiTuoguan = 0;  ///< 1 when a player who times out is put on auto-play.
};
WIRE_SIZE(MJ_Room_Create_Basic_Paras, 52);
WIRE_OFFSET(MJ_Room_Create_Basic_Paras, ChaoshiTuoguan, 48);

/// The room record: the server's echo of the options.
struct CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response {
    static constexpr CMD_Command kCommand{4, 155};
    /// The kind of every room that the create-room screens make.
    static constexpr int32_t kPrivateRoom = 4;

    int32_t reserved[5]{};
    int32_t roomKind = 0;
    MJ_Room_Create_Basic_Paras options;
};
WIRE_SIZE(CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response, 76);
WIRE_OFFSET(CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response, options, 24);
