#pragma once

// The player's past rooms, their hands and a hand's replay, as the room service sends them. Each answer is a begin
// message, one packet for each item and an end message.

#include "net/Wire.h"

namespace history {
constexpr int kMaxPlayers = 4;
}

/// When something was played, as two decimal numbers.
struct PlayMoment {
    int32_t PlayDate = 0;  ///< yyyymmdd
    int32_t PlayTime = 0;  ///< hhmmss
};

// Rooms ("chang") and their results ("zhanji")

struct CMD_Jiumo_Query_Zhanji_List {
    static constexpr CMD_Command kCommand{55, 705};
    uint32_t userId = 0;
    int32_t constants[3]{10, 1, 0};
};
WIRE_SIZE(CMD_Jiumo_Query_Zhanji_List, 16);

struct CMD_Jiumo_Zhanji_List_Begin {
    static constexpr CMD_Command kCommand{55, 711};
};

/// One finished room.
struct CMD_Jiumo_Game_Play_MJ_All_Gameplay_Chang_ID_JifenChange_Info {
    static constexpr CMD_Command kCommand{55, 718};

    struct Player {
        uint32_t UserId = 0;
        int32_t JifenChange = 0;  ///< Points for the whole room.
        FixedText<52> NickName;
    };

    int32_t ChangId = 0;  ///< The service's id of the room.
    PlayMoment played;
    FixedText<76> RoomNumber;
    int32_t UserCount = 0;
    Player Users[history::kMaxPlayers];

    /// Clamped to the four entries: a count past them, or below 0, would read outside the record.
    std::span<const Player> players() const { return firstItems(Users, UserCount); }
};
using PastRoom = CMD_Jiumo_Game_Play_MJ_All_Gameplay_Chang_ID_JifenChange_Info;
WIRE_SIZE(PastRoom::Player, 60);
WIRE_SIZE(PastRoom, 332);
WIRE_OFFSET(PastRoom, RoomNumber, 12);
WIRE_OFFSET(PastRoom, Users, 92);

struct CMD_Jiumo_Zhanji_List_End {
    static constexpr CMD_Command kCommand{55, 725};
};

// The hands ("ju") of one room

struct CMD_Jiumo_Query_PerJu_List {
    static constexpr CMD_Command kCommand{55, 741};
    uint32_t userId = 0;
    int32_t ChangId = 0;
};
WIRE_SIZE(CMD_Jiumo_Query_PerJu_List, 8);

struct CMD_Jiumo_PerJu_List_Begin {
    static constexpr CMD_Command kCommand{55, 755};
};

/// One hand of a finished room. Its lists are by chair.
struct CMD_Jiumo_MJ_PerJu_Shuying_Index_Detail_Detail_Info {
    static constexpr CMD_Command kCommand{55, 764};
    int32_t PerJuId = 0;  ///< The service's id of the hand.
    int32_t reserved4 = 0;
    int32_t JuIndex = 0;  ///< Its number within the room.
    int32_t UserCount = 0;
    int32_t reserved16 = 0;
    PlayMoment played;
    uint32_t UserId[history::kMaxPlayers]{};
    int32_t Shuying[history::kMaxPlayers]{};  ///< Points won or lost.
    int32_t reserved60[2]{};

    /// Clamped to the four entries: a count past them, or below 0, would read outside the record.
    std::span<const uint32_t> userIds() const { return firstItems(UserId, UserCount); }
};
using PastHand = CMD_Jiumo_MJ_PerJu_Shuying_Index_Detail_Detail_Info;
WIRE_SIZE(PastHand, 68);
WIRE_OFFSET(PastHand, played, 20);
WIRE_OFFSET(PastHand, Shuying, 44);

struct CMD_Jiumo_PerJu_List_End {
    static constexpr CMD_Command kCommand{55, 773};
};

// The replay ("huifang") of one hand

struct CMD_Jiumo_Query_Huifang {
    static constexpr CMD_Command kCommand{55, 791};
    uint32_t userId = 0;
    int32_t PerJuId = 0;
};
WIRE_SIZE(CMD_Jiumo_Query_Huifang, 8);

/// In its lists of tile ids an entry of 0 or less is no tile.
struct CMD_Jiumo_Huifang_Header {
    static constexpr CMD_Command kCommand{55, 811};

    struct StartingHand {
        int32_t tiles[14]{};
        int32_t reserved[6]{};
    };

    int32_t reserved0[3]{};
    int32_t chair = 0;  ///< Nothing is drawn from it.
    int32_t reserved16[5]{};
    int32_t birds[10]{};  ///< In the order of the draw.
    int32_t hitBirds[10]{};
    StartingHand hands[history::kMaxPlayers];
    int32_t reserved436[2]{};
};
WIRE_SIZE(CMD_Jiumo_Huifang_Header, 444);
WIRE_OFFSET(CMD_Jiumo_Huifang_Header, birds, 36);
WIRE_OFFSET(CMD_Jiumo_Huifang_Header, hands, 116);

/// One step ("buzhuo") of the hand.
struct CMD_Jiumo_MJ_Huifang_Per_Ju_Game_Per_Buzhuo_Detail_Info {
    static constexpr CMD_Command kCommand{55, 823};

    enum Action : int32_t { kDiscard = 1, kPung, kChow, kKong, kDraw, kWin, kUnseen, kBirds, kEnd = 111 };

    int32_t reserved0[3]{};
    int32_t chair = 0;
    Action action{};
    int32_t fromChair = 0;  ///< Whose discard is claimed; `chair` itself for a kong without one.
    int32_t tile = 0;
    int32_t reserved28[2]{};
    int32_t ownTiles[2]{};  ///< The rest of a pung or chow.
};
using ReplayStep = CMD_Jiumo_MJ_Huifang_Per_Ju_Game_Per_Buzhuo_Detail_Info;
WIRE_SIZE(ReplayStep, 44);
WIRE_OFFSET(ReplayStep, tile, 24);

struct CMD_Jiumo_Huifang_End {
    static constexpr CMD_Command kCommand{55, 835};
};
