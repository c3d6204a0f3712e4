#pragma once

// Main 77: the end of a hand and of the room. A record with an `Item` type is the fixed part of a list.

#include "mahjong/records/TableRecords.h"

/// What a won and a drawn hand have in common.
struct HandOutcome {
    int32_t markedChair = 0;
    int32_t scores[kMaxChairs]{};
    int32_t hands[kMaxChairs][15]{};  ///< 0 or less marks an empty slot.
};
WIRE_SIZE(HandOutcome, 260);

/// A hand was won.
struct CMD_MJ_GAME_End_Normal_Finish {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1144};

    HandOutcome outcome;
    int32_t reserved1[12]{};
    int32_t winningTile = 0;
    uint32_t winnerUserIds[kMaxChairs]{};
    int32_t reserved2[5]{};
};
WIRE_SIZE(CMD_MJ_GAME_End_Normal_Finish, 348);
WIRE_OFFSET(CMD_MJ_GAME_End_Normal_Finish, winningTile, 308);

/// The wall ran out.
struct CMD_MJ_GAME_End_Liuhu_Exit {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1155};

    HandOutcome outcome;
    int32_t reserved[8]{};
};
WIRE_SIZE(CMD_MJ_GAME_End_Liuhu_Exit, 292);

/// The bird tiles drawn after a win; 0 marks an empty slot.
struct CMD_MJ_GAME_End_ZhuaNiao_Response_Msg1 {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1173};

    int32_t reserved1 = 0;
    int32_t birds[10]{};
    int32_t hits[10]{};
    int32_t reserved2[3]{};
};
WIRE_SIZE(CMD_MJ_GAME_End_ZhuaNiao_Response_Msg1, 96);

/// One player's totals over the room.
struct MJ_GAME_Per_User_ZongChengji_Data {
    int32_t userId = 0;
    int32_t selfDrawnWins = 0;
    int32_t wins = 0;
    int32_t reserved1[4]{};
    int32_t concealedKongs = 0;
    int32_t exposedKongs = 0;
    int32_t reserved2[2]{};
    int32_t totalScore = 0;
    int32_t reserved3[3]{};
};
WIRE_SIZE(MJ_GAME_Per_User_ZongChengji_Data, 60);
WIRE_OFFSET(MJ_GAME_Per_User_ZongChengji_Data, totalScore, 44);

struct MJ_GAME_All_User_ZongChengji_Data_Response {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1191};
    using Item = MJ_GAME_Per_User_ZongChengji_Data;

    int32_t count = 0;
};

/// The players' summaries of the hand begin. No payload.
struct CMD_MJ_GAME_Special_Hupai_Tip_Start {
    static constexpr CMD_Command kCommand{kMainGamePlay, 3122};
};

/// The kongs that a player made and fed in one hand.
struct KongCounts {
    int32_t concealed = 0;
    int32_t fed = 0;
    int32_t claimed = 0;
    int32_t added = 0;
    int32_t afterPung = 0;
    int32_t fedAfterPung = 0;
};

/// One player's summary of the hand; `textLength` bytes of text follow.
struct MJ_GAME_End_Per_User_Special_Hupai_Gane_Tip_Detail_Mingxi_Info {
    static constexpr CMD_Command kCommand{kMainGamePlay, 3137};

    int32_t key = 0;
    KongCounts kongs;
    int32_t textLength = 0;
};
WIRE_SIZE(MJ_GAME_End_Per_User_Special_Hupai_Gane_Tip_Detail_Mingxi_Info, 32);
