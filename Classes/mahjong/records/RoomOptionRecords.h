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
constexpr int32_t kJiangxi = 121;
constexpr int32_t kTwoTileDiscard = 123;
}  // namespace rule_set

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
