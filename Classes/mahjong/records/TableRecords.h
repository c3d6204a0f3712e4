#pragma once

// Main 4: entering a table, and who sits at it.

#include "net/Wire.h"

constexpr uint16_t kMainTable = 4;
constexpr uint16_t kMainGamePlay = 77;

/// No table has more chairs; the records that list a value for each chair have room for this many.
constexpr int kMaxChairs = 4;

/// What a seated user is doing.
namespace seat_status {
constexpr uint8_t kHandOver = 2;
constexpr uint8_t kReady = 3;
constexpr uint8_t kPlaying = 5;
constexpr uint8_t kOffline = 6;
}  // namespace seat_status

/// The local user has entered a table.
struct MJ_GameTable_EnterTableInfo {
    static constexpr CMD_Command kCommand{kMainTable, 101};

    int32_t roomIndex = 0;
    int32_t tableId = 0;
    int32_t ownChair = 0;
    int32_t reserved1[2]{};
    uint8_t gameStarted = 0;
    uint8_t reserved2[15]{};
    int32_t chairCount = 0;
    int32_t reserved3[8]{};
};
WIRE_SIZE(MJ_GameTable_EnterTableInfo, 72);
WIRE_OFFSET(MJ_GameTable_EnterTableInfo, gameStarted, 20);
WIRE_OFFSET(MJ_GameTable_EnterTableInfo, chairCount, 36);

/// One seated user.
struct MJ_GameTable_USerItemInfo {
    static constexpr CMD_Command kCommand{kMainTable, 102};
    static constexpr CMD_Command kRefreshCommand{kMainGamePlay, 3192};

    int32_t roomIndex = 0;
    uint16_t tableId = 0;
    uint16_t chair = 0;
    uint8_t status = 0;
    uint8_t reserved1[3]{};
    uint32_t userId = 0;
    int32_t reserved2 = 0;
    int32_t money = 0;  ///< The score on the seat panel.
    uint8_t reserved3[64]{};
    FixedText<32> nickname;
    uint16_t snapshotShort = 0;  ///< Only copied into the table's player snapshot.
    uint16_t reserved4 = 0;
    int32_t snapshotWord = 0;  ///< Likewise.
    uint8_t reserved5[40]{};
    uint8_t sex = 0;  ///< 0 female, anything else male.
    uint8_t reserved6[19]{};
    uint8_t address[4]{};  ///< IPv4, in reading order.
    uint8_t reserved7[16]{};
};
WIRE_SIZE(MJ_GameTable_USerItemInfo, 208);
WIRE_OFFSET(MJ_GameTable_USerItemInfo, money, 20);
WIRE_OFFSET(MJ_GameTable_USerItemInfo, nickname, 88);
WIRE_OFFSET(MJ_GameTable_USerItemInfo, snapshotWord, 124);
WIRE_OFFSET(MJ_GameTable_USerItemInfo, sex, 168);
WIRE_OFFSET(MJ_GameTable_USerItemInfo, address, 188);

struct CMD_MJ_GameTable_User_Leave {
    static constexpr CMD_Command kCommand{kMainTable, 104};

    int32_t roomIndex = 0;
    int32_t tableId = 0;
    uint16_t chair = 0;
    uint16_t reserved = 0;
    uint32_t userId = 0;
};
WIRE_SIZE(CMD_MJ_GameTable_User_Leave, 16);

struct CMD_MJ_GameTable_User_Status {
    static constexpr CMD_Command kCommand{kMainTable, 106};

    uint32_t userId = 0;
    int32_t roomIndex = 0;
    uint16_t tableId = 0;
    uint16_t chair = 0;
    uint8_t status = 0;
    uint8_t reserved[3]{};
};
WIRE_SIZE(CMD_MJ_GameTable_User_Status, 16);

/// Every record of entering the table has been sent. No payload.
struct CMD_MJ_GameTable_Enter_End {
    static constexpr CMD_Command kCommand{kMainTable, 120};
};
