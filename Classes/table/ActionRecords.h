#pragma once

// Main 101: what the player asks of the game service.

#include "net/Wire.h"

constexpr uint16_t kMainPlayerAction = 101;

// Requests without a payload.
constexpr CMD_Command CMD_MJ_Client_Ready{kMainPlayerAction, 1};
constexpr CMD_Command CMD_MJ_Client_Leave_Room{kMainPlayerAction, 11};
/// The owner dissolves the room.
constexpr CMD_Command CMD_MJ_Client_Fangzhu_Jiesan{kMainPlayerAction, 115};
/// Pass.
constexpr CMD_Command CMD_MJ_Client_Guo{kMainPlayerAction, 426};
/// Asks for a vote on dissolving the room.
constexpr CMD_Command CMD_MJ_Client_Shenqing_Jiesan{kMainPlayerAction, 522};
/// Votes for dissolving.
constexpr CMD_Command CMD_MJ_Client_Tongyi_Jiesan{kMainPlayerAction, 533};
/// Votes against dissolving.
constexpr CMD_Command CMD_MJ_Client_Refuse_Jiesan{kMainPlayerAction, 538};
/// Ends auto-play.
constexpr CMD_Command CMD_MJ_Client_Cancel_Tuoguan{kMainPlayerAction, 598};

/// Discards one tile.
struct CMD_MJ_Client_Dapai {
    static constexpr CMD_Command kCommand{kMainPlayerAction, 411};

    uint32_t userId = 0;
    int32_t tile = 0;
    int32_t reserved[3]{};
};
WIRE_SIZE(CMD_MJ_Client_Dapai, 20);
WIRE_OFFSET(CMD_MJ_Client_Dapai, tile, 4);

/// Claims a pung.
struct CMD_MJ_Client_Pengpai {
    static constexpr CMD_Command kCommand{kMainPlayerAction, 438};

    int32_t chair = 0;
    int32_t reserved = 0;
};
WIRE_SIZE(CMD_MJ_Client_Pengpai, 8);

/// Declares a kong.
struct CMD_MJ_Client_Gangpai {
    static constexpr CMD_Command kCommand{kMainPlayerAction, 447};
    enum Kind : int32_t { kKong = 0, kWindKong = 2, kAllWindsKong = 3 };

    int32_t chair = 0;
    int32_t kind = kKong;
};
WIRE_SIZE(CMD_MJ_Client_Gangpai, 8);
WIRE_OFFSET(CMD_MJ_Client_Gangpai, kind, 4);

/// Declares a win.
struct CMD_MJ_Client_Hupai {
    static constexpr CMD_Command kCommand{kMainPlayerAction, 459};

    int32_t chair = 0;
    int32_t reserved = 0;
};
WIRE_SIZE(CMD_MJ_Client_Hupai, 8);

/// Claims a chow.
struct CMD_MJ_Client_Chi {
    static constexpr CMD_Command kCommand{kMainPlayerAction, 466};

    int32_t chair = 0;
    int32_t claimedTile = 0;
    int32_t run[3]{};
    int32_t reserved[4]{};
};
WIRE_SIZE(CMD_MJ_Client_Chi, 36);
WIRE_OFFSET(CMD_MJ_Client_Chi, claimedTile, 4);
WIRE_OFFSET(CMD_MJ_Client_Chi, run, 8);

/// Discards two tiles of one kind.
struct CMD_MJ_Client_LiangZhang_Dapai {
    static constexpr CMD_Command kCommand{kMainPlayerAction, 473};

    int32_t chair = 0;
    int32_t count = 0;
    int32_t tiles[2]{};  ///< Lower id first.
    int32_t reserved[4]{};
};
WIRE_SIZE(CMD_MJ_Client_LiangZhang_Dapai, 32);
WIRE_OFFSET(CMD_MJ_Client_LiangZhang_Dapai, count, 4);
WIRE_OFFSET(CMD_MJ_Client_LiangZhang_Dapai, tiles, 8);
