#pragma once

// What the room-service connection itself sends and reads, whichever screen is open.

#include "net/Wire.h"

/// Logon to the room service, sent on every link.
struct CMD_Jiumo_Logon {
    static constexpr CMD_Command kCommand{55, 41};
    uint32_t userId = 0;
    int32_t reserved1 = 0;
    FixedText<32> password;
    FixedText<32> deviceId;
    int32_t alwaysOne = 1;
    int32_t reserved2 = 0;
};
WIRE_SIZE(CMD_Jiumo_Logon, 80);
WIRE_OFFSET(CMD_Jiumo_Logon, password, 8);
WIRE_OFFSET(CMD_Jiumo_Logon, alwaysOne, 72);

/// The logon is accepted. No payload is read.
struct CMD_Jiumo_Logon_Success {
    static constexpr CMD_Command kCommand{55, 43};
};

/// The player no longer sits at a table. No payload is read.
struct CMD_Jiumo_Left_Table {
    static constexpr CMD_Command kCommand{55, 84};
};

/// A player's room cards have changed.
struct CMD_Jiumo_JifenPai_Change {
    static constexpr CMD_Command kCommand{55, 116};
    uint32_t userId = 0;
    int32_t roomCards = 0;
};
WIRE_SIZE(CMD_Jiumo_JifenPai_Change, 8);

struct CMD_MJ_Client_Query_HeadImgUrl {
    static constexpr CMD_Command kCommand{101, 588};
    uint32_t userId = 0;
};
WIRE_SIZE(CMD_MJ_Client_Query_HeadImgUrl, 4);

/// `urlLength` bytes of address follow.
struct CMD_MJ_GAME_User_HeadImgUrl {
    static constexpr CMD_Command kCommand{77, 1266};
    uint32_t userId = 0;
    int32_t reserved = 0;
    int32_t urlLength = 0;
};
WIRE_SIZE(CMD_MJ_GAME_User_HeadImgUrl, 12);
