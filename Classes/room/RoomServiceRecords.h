#pragma once

// What the room screens and the table say to the room service ("Jiumo") and hear from it. A record without fields
// is a bare command: nothing is sent after its header, and nothing after its header is read.

#include "mahjong/records/RoomOptionRecords.h"
#include "net/Wire.h"

constexpr uint16_t kMainRoomService = 55;
/// How the room service numbers mahjong among its games.
constexpr int32_t kMahjongGameKind = 4;

// ---- Requests

/// Opens a room and seats its creator.
struct CMD_Jiumo_Create_Room {
    static constexpr CMD_Command kCommand{kMainRoomService, 513};

    uint32_t userId = 0;
    int32_t fixed4[2]{1, 0};
    FixedText<32> account;
    FixedText<32> password;
    int32_t fixed76[2]{1, 0};
    uint8_t reserved84[68]{};
    int32_t gameKind = kMahjongGameKind;
    MJ_Room_Create_Basic_Paras paras{};
};
WIRE_SIZE(CMD_Jiumo_Create_Room, 208);
WIRE_OFFSET(CMD_Jiumo_Create_Room, account, 12);
WIRE_OFFSET(CMD_Jiumo_Create_Room, password, 44);
WIRE_OFFSET(CMD_Jiumo_Create_Room, gameKind, 152);
WIRE_OFFSET(CMD_Jiumo_Create_Room, paras, 156);

/// Asks whether the player still sits at a table; if so, the service sends the whole table again.
struct CMD_Jiumo_Query_Table {
    static constexpr CMD_Command kCommand{kMainRoomService, 856};

    uint32_t userId = 0;
    int32_t gameKind = kMahjongGameKind;
    int32_t reserved8[2]{};
};
WIRE_SIZE(CMD_Jiumo_Query_Table, 16);

struct CMD_Jiumo_Join_Room {
    static constexpr CMD_Command kCommand{kMainRoomService, 61};

    uint32_t userId = 0;
    FixedText<32> account;
    FixedText<32> password;
    FixedText<32> roomNumber;
};
WIRE_SIZE(CMD_Jiumo_Join_Room, 100);
WIRE_OFFSET(CMD_Jiumo_Join_Room, roomNumber, 68);

struct CMD_Jiumo_Cancel_Join {
    static constexpr CMD_Command kCommand{kMainRoomService, 81};
};

/// After the last hand: votes for another set of hands with the same players.
struct CMD_Jiumo_Restart_Request {
    static constexpr CMD_Command kCommand{kMainRoomService, 871};

    uint32_t userId = 0;
    int32_t reserved4[2]{};
};
WIRE_SIZE(CMD_Jiumo_Restart_Request, 12);

/// After the last hand: gives up the seat.
struct CMD_Jiumo_Leave_Room {
    static constexpr CMD_Command kCommand{kMainRoomService, 878};
};

/// Asks the game for the room's rule ("guize") and multiplier lines.
struct CMD_MJ_Client_Query_Guize {
    static constexpr CMD_Command kCommand{101, 615};
};

// ---- Replies

/// A refusal with a text for the player. A longer text runs on past the record.
template <uint16_t Sub>
struct RoomRefusal {
    static constexpr CMD_Command kCommand{kMainRoomService, Sub};

    int32_t reserved0 = 0;
    FixedText<52> text;
};
/// The room could not be created.
using CMD_Jiumo_Action_Error = RoomRefusal<42>;
/// The room cannot be entered.
using CMD_Jiumo_Room_Error = RoomRefusal<53>;
/// Also the answer to CMD_Jiumo_Query_Table for a player who sits at no table.
using CMD_Jiumo_Service_Error = RoomRefusal<71>;
WIRE_SIZE(CMD_Jiumo_Action_Error, 56);
WIRE_OFFSET(CMD_Jiumo_Action_Error, text, 4);

/// Names the room that was created or entered.
struct CMD_Jiumo_Action_Create_Room_Success {
    static constexpr CMD_Command kCreated{kMainRoomService, 48};
    static constexpr CMD_Command kEntered{kMainRoomService, 55};

    int32_t creatorUserId = 0;
    uint8_t reserved4[48]{};
    FixedText<48> roomNumber;
};
WIRE_SIZE(CMD_Jiumo_Action_Create_Room_Success, 100);
WIRE_OFFSET(CMD_Jiumo_Action_Create_Room_Success, roomNumber, 52);

struct CMD_Jiumo_Seated {
    static constexpr CMD_Command kCommand{kMainRoomService, 78};
};

struct CMD_Jiumo_Gameplay_Count {
    static constexpr CMD_Command kCommand{kMainRoomService, 261};

    int32_t totalHands = 0;
    int32_t playedHands = 0;
    int32_t reserved8[2]{};
};
WIRE_SIZE(CMD_Jiumo_Gameplay_Count, 16);

/// One player's result ("zhanji") in a closed room.
struct MJ_Game_Table_GameEnd_Zhanji_Detail_Info {
    int32_t userId = 0;
    int32_t pointsBrought = 0;
    int32_t pointsLeft = 0;
};
WIRE_SIZE(MJ_Game_Table_GameEnd_Zhanji_Detail_Info, 12);

/// The service has closed the room. `count` items follow.
struct CMD_Jiumo_Table_Closed {
    static constexpr CMD_Command kFinished{kMainRoomService, 491};
    static constexpr CMD_Command kTimedOut{kMainRoomService, 498};
    static constexpr CMD_Command kVotedOut{kMainRoomService, 507};
    using Item = MJ_Game_Table_GameEnd_Zhanji_Detail_Info;

    uint8_t reserved0[100]{};
    int32_t count = 0;
};
WIRE_SIZE(CMD_Jiumo_Table_Closed, 104);

/// A longer text runs on past the record.
struct CMD_Jiumo_Restart_Failure {
    static constexpr CMD_Command kCommand{kMainRoomService, 883};

    int32_t reserved0[3]{};
    FixedText<100> text;
};
WIRE_SIZE(CMD_Jiumo_Restart_Failure, 112);
WIRE_OFFSET(CMD_Jiumo_Restart_Failure, text, 12);

/// Where the vote for a new set of hands ("ju") stands.
struct CMD_Jiumo_MJ_Server_Response_Restart_New_NJu_Game_Success_All_Status {
    static constexpr CMD_Command kCommand{kMainRoomService, 891};
    static constexpr int32_t kAgreed = 1;
    static constexpr int32_t kLeft = 101;

    int32_t reserved0[5]{};
    int32_t status[4]{};  ///< By chair. Any other value: not chosen yet.
};
WIRE_SIZE(CMD_Jiumo_MJ_Server_Response_Restart_New_NJu_Game_Success_All_Status, 36);
WIRE_OFFSET(CMD_Jiumo_MJ_Server_Response_Restart_New_NJu_Game_Success_All_Status, status, 20);
