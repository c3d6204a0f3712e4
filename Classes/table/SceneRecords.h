#pragma once

// The packets that only the table scene reads. Those that change the table model are in mahjong/records.

#include "net/Wire.h"

/// The room service refuses the logon. The reason follows, up to a NUL or the end of the payload.
struct CMD_MJ_Logon_Failure {
    static constexpr CMD_Command kCommand{41, 47};

    int32_t reserved = 0;
};
WIRE_SIZE(CMD_MJ_Logon_Failure, 4);

/// The service waits for a slow player before it closes the room.
struct CMD_Jiumo_Wait_Timeout {
    static constexpr CMD_Command kCommand{55, 511};

    int32_t reserved0 = 0;
    int32_t seconds = 0;
    int32_t reserved8 = 0;
};
WIRE_SIZE(CMD_Jiumo_Wait_Timeout, 12);
WIRE_OFFSET(CMD_Jiumo_Wait_Timeout, seconds, 4);

/// The owner has dissolved the room.
struct CMD_Jiumo_Dissolve_Done {
    static constexpr CMD_Command kCommand{55, 527};

    int32_t reserved0[2]{};
    int32_t started = 0;  ///< 0 when no hand had started, so that no room card is charged.
    int32_t reserved12[3]{};
};
WIRE_SIZE(CMD_Jiumo_Dissolve_Done, 24);
WIRE_OFFSET(CMD_Jiumo_Dissolve_Done, started, 8);

/// Typed chat, relayed to the table.
struct CMD_MJ_GAME_Chat_Text {
    static constexpr CMD_Command kCommand{77, 106};

    uint32_t sender = 0;
    FixedText<59> text;
    char terminator = 0;  ///< Never text, whatever arrives here.
};
WIRE_SIZE(CMD_MJ_GAME_Chat_Text, 64);
WIRE_OFFSET(CMD_MJ_GAME_Chat_Text, text, 4);

/// A quick phrase or an emoticon, relayed to the table.
struct CMD_MJ_GAME_Chat_Phrase {
    static constexpr CMD_Command kCommand{77, 107};

    uint32_t sender = 0;
    int32_t kind = 0;
    int32_t id = 0;
};
WIRE_SIZE(CMD_MJ_GAME_Chat_Phrase, 12);
WIRE_OFFSET(CMD_MJ_GAME_Chat_Phrase, id, 8);

/// A notice for the player. `length` bytes of text follow.
struct CMD_MJ_GAME_Server_Tip {
    static constexpr CMD_Command kCommand{77, 126};

    int32_t length = 0;
};
WIRE_SIZE(CMD_MJ_GAME_Server_Tip, 4);

/// The time allowed for the turn that now runs.
struct CMD_MJ_GAME_Control_Chair_Countdown {
    static constexpr CMD_Command kCommand{77, 801};

    int32_t reserved = 0;
    int32_t seconds = 0;
};
WIRE_SIZE(CMD_MJ_GAME_Control_Chair_Countdown, 8);
WIRE_OFFSET(CMD_MJ_GAME_Control_Chair_Countdown, seconds, 4);

/// A wind kong. `count` int32 tile ids follow.
struct CMD_MJ_GAME_Client_Feng_Gangi_Action_Response {
    static constexpr CMD_Command kCommand{77, 1092};
    using Item = int32_t;

    int32_t chair = 0;
    int32_t fromChair = 0;
    int32_t claimedTile = 0;
    int32_t reserved12 = 0;
    int32_t meldIndex = 0;
    int32_t reserved20[4]{};
    int32_t count = 0;
};
WIRE_SIZE(CMD_MJ_GAME_Client_Feng_Gangi_Action_Response, 40);
WIRE_OFFSET(CMD_MJ_GAME_Client_Feng_Gangi_Action_Response, meldIndex, 16);
WIRE_OFFSET(CMD_MJ_GAME_Client_Feng_Gangi_Action_Response, count, 36);

/// A flower tile is set aside.
struct CMD_MJ_GAME_Fapai_Need_Buhua_Value_Action_Response {
    static constexpr CMD_Command kCommand{77, 1109};

    int32_t chair = 0;
    int32_t flower = 0;
    int32_t groupIndex = 0;
    int32_t reserved12[3]{};
    int32_t count = 0;
    int32_t tiles[10]{};  ///< The whole group.
};
WIRE_SIZE(CMD_MJ_GAME_Fapai_Need_Buhua_Value_Action_Response, 68);
WIRE_OFFSET(CMD_MJ_GAME_Fapai_Need_Buhua_Value_Action_Response, count, 24);
WIRE_OFFSET(CMD_MJ_GAME_Fapai_Need_Buhua_Value_Action_Response, tiles, 28);

/// The dissolve vote is over. No payload.
constexpr CMD_Command CMD_MJ_GAME_Jiesan_Vote_End{77, 1211};

/// A player has voted against dissolving the room.
struct CMD_MJ_GAME_Jiesan_Refused {
    static constexpr CMD_Command kCommand{77, 1223};

    uint32_t userId = 0;
    int32_t reserved[2]{};
};
WIRE_SIZE(CMD_MJ_GAME_Jiesan_Refused, 12);

/// The server starts or stops playing for a user.
struct CMD_MJ_GAME_Tuoguan_Status {
    static constexpr CMD_Command kCommand{77, 3001};

    uint32_t userId = 0;
    int32_t on = 0;
};
WIRE_SIZE(CMD_MJ_GAME_Tuoguan_Status, 8);

/// How often a player's discards have been claimed for pungs and kongs.
struct CMD_MJ_GAME_PengGang_Lock_Tip {
    static constexpr CMD_Command kCommand{77, 3014};

    int32_t chair = 0;
    int32_t reserved = 0;
    int32_t claims = 0;
    int32_t barred = 0;  ///< Non-zero once the player may no longer win.
};
WIRE_SIZE(CMD_MJ_GAME_PengGang_Lock_Tip, 16);
WIRE_OFFSET(CMD_MJ_GAME_PengGang_Lock_Tip, claims, 8);
