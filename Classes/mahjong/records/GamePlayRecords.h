#pragma once

// Main 77: the course of a hand. Tiles are tile ids. A record with an `Item` type is the fixed part of a list:
// `count` items follow it (see `readListRecord`).

#include "mahjong/logic/MeldRecords.h"
#include "mahjong/records/TableRecords.h"

/// What the local user may do now, one flag in each hexadecimal digit.
namespace action_mask {
constexpr int32_t kDiscard = 0x1;
constexpr int32_t kPung = 0x10;
constexpr int32_t kChow = 0x100;
constexpr int32_t kKong = 0x1000;
constexpr int32_t kWin = 0x10000;
constexpr int32_t kReady = 0x100000;
constexpr int32_t kWindKong = 0x1000000;
constexpr int32_t kFullWindKong = 0x10000000;
}  // namespace action_mask

/// The tile that the action mask is about.
struct TileOffer {
    static constexpr int32_t kAddedKong = 4;  ///< A kong being added, which may be robbed.
    static constexpr int32_t kOwnDraw = 8;    ///< The user's own draw, tested for the wild-flying win.

    int32_t reserved1[5]{};
    int32_t fromChair = 0;
    int32_t kind = 0;
    int32_t tile = 0;
    int32_t reserved2[2]{};
};
WIRE_SIZE(TileOffer, 40);

/// The deal.
struct MJ_GAME_PLAY_GameStart {
    static constexpr CMD_Command kCommand{kMainGamePlay, 80};

    int32_t roomIndex = 0;
    int32_t tableId = 0;
    int32_t reserved1 = 0;
    int32_t dealerChair = 0;
    int32_t turnChair = 0;
    int32_t actionMask = 0;
    int32_t reserved2 = 0;
    int32_t arrowChair = 0;
    int32_t wildKind = 0;
    int32_t reserved3[4]{};
    int32_t playerCount = 0;
    int32_t handSizes[kMaxChairs]{};
    int32_t tileCount = 0;
    int32_t tiles[20]{};
};
WIRE_SIZE(MJ_GAME_PLAY_GameStart, 156);
WIRE_OFFSET(MJ_GAME_PLAY_GameStart, playerCount, 52);

struct UserScore {
    uint32_t userId = 0;
    int32_t score = 0;
};

struct CMD_MJ_GAME_User_Money_List {
    static constexpr CMD_Command kCommand{kMainGamePlay, 81};
    using Item = UserScore;

    int32_t count = 0;
};

/// The reconnect snapshot. It takes effect with `CMD_MJ_GAME_Scene_End`.
struct MJ_GAME_PLAY_S_StatusPlay_GameScene {
    static constexpr CMD_Command kCommand{kMainGamePlay, 93};

    int32_t reserved1[2]{};
    int32_t dealerChair = 0;
    int32_t turnChair = 0;
    int32_t reserved2[2]{};
    int32_t handSizes[kMaxChairs]{};
    int32_t reserved3[3]{};
    int32_t arrowChair = 0;
    int32_t actionMask = 0;
    int32_t reserved4 = 0;
    TileOffer offer;
    int32_t reserved5 = 0;
    int32_t tileCount = 0;
    int32_t tiles[15]{};
    int32_t wildKind = 0;
    int32_t reserved6[3]{};
};
WIRE_SIZE(MJ_GAME_PLAY_S_StatusPlay_GameScene, 188);
WIRE_OFFSET(MJ_GAME_PLAY_S_StatusPlay_GameScene, offer, 64);
WIRE_OFFSET(MJ_GAME_PLAY_S_StatusPlay_GameScene, wildKind, 172);

/// The reconnect snapshot is complete. No payload.
struct CMD_MJ_GAME_Scene_End {
    static constexpr CMD_Command kCommand{kMainGamePlay, 98};
};

/// One user's buy-in and remaining score.
struct DevuvRoomPerUserMairuLeftJifenPaiInfo {
    uint32_t userId = 0;
    int32_t reserved1 = 0;
    int32_t score = 0;
    int32_t reserved2 = 0;
};

struct CMD_MJ_GAME_Mairu_Left_JifenPai {
    static constexpr CMD_Command kCommand{kMainGamePlay, 715};

    DevuvRoomPerUserMairuLeftJifenPaiInfo user;
    int32_t reserved = 0;
};
WIRE_SIZE(CMD_MJ_GAME_Mairu_Left_JifenPai, 20);

/// A seat's discards, after a reconnection.
struct CMD_MJ_GAME_Chair_Outside_List {
    static constexpr CMD_Command kCommand{kMainGamePlay, 983};
    using Item = int32_t;

    int32_t chair = 0;
    int32_t reserved = 0;
    int32_t count = 0;
};
WIRE_SIZE(CMD_MJ_GAME_Chair_Outside_List, 12);

/// A seat's exposed melds, after a reconnection.
struct CMD_MJ_GAME_Chair_Inside_List {
    static constexpr CMD_Command kCommand{kMainGamePlay, 988};
    using Item = MJ_Game_InsideOnShouPukeData;

    int32_t chair = 0;
    int32_t count = 0;
};

/// A group that may be too long for a meld record, after a reconnection.
template <uint16_t Sub>
struct LongGroupRecord {
    static constexpr CMD_Command kCommand{kMainGamePlay, Sub};
    static constexpr int32_t kMaxTiles = 50;
    using Item = int32_t;

    int32_t chair = 0;
    int32_t index = 0;
    int32_t type = 0;
    int32_t concealed = 0;
    int32_t fromChair = 0;
    int32_t reserved = 0;
    /// A negative count is refused as the lie it is, like every count, rather than taken for an empty group.
    int32_t count = 0;
};
/// A wind kong.
using MJ_Game_InsideOnShou_Per_FengGang_Data = LongGroupRecord<994>;
/// A flower group. Its payload is padded to `kMinFlowerGroupSize`.
using MJ_Game_InsideOnShou_Per_Buhua_Data = LongGroupRecord<998>;
constexpr size_t kMinFlowerGroupSize = 68;
WIRE_SIZE(MJ_Game_InsideOnShou_Per_FengGang_Data, 28);

/// A discard.
struct CMD_MJ_Common_ChuPai_Dapai_Action_Msg {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1011};

    int32_t reserved1 = 0;
    int32_t chair = 0;
    int32_t tile = 0;
    int32_t reserved2 = 0;
    int32_t handSize = 0;
    int32_t reserved3[3]{};
};
WIRE_SIZE(CMD_MJ_Common_ChuPai_Dapai_Action_Msg, 32);

/// Several tiles discarded at once.
struct CMD_MJ_Mul_DuoZhang_ChuPai_Dapai_Action_Msg {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1016};

    int32_t reserved1 = 0;
    int32_t chair = 0;
    int32_t tileCount = 0;
    int32_t tiles[3]{};
    int32_t handSize = 0;
    int32_t reserved2[3]{};
};
WIRE_SIZE(CMD_MJ_Mul_DuoZhang_ChuPai_Dapai_Action_Msg, 40);

/// The server's correction of a hand.
struct CMD_MJ_GAME_PLAY_InHandPuke_List_And_Current_Chair_Jiaodui {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1025};

    int32_t reserved1 = 0;
    int32_t chair = 0;
    int32_t reserved2[3]{};
    int32_t tileCount = 0;
    int32_t tiles[15]{};
};
WIRE_SIZE(CMD_MJ_GAME_PLAY_InHandPuke_List_And_Current_Chair_Jiaodui, 84);

/// The local user draws a tile.
struct CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1034};

    int32_t chair = 0;
    int32_t tile = 0;
    int32_t reserved[3]{};
};
WIRE_SIZE(CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self, 20);

/// Another player draws one tile, or several.
struct CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1038};
    static constexpr CMD_Command kSeveralCommand{kMainGamePlay, 1043};

    int32_t chair = 0;
    int32_t handSize = 0;
    int32_t reserved = 0;
};
WIRE_SIZE(CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other, 12);

/// The local user draws several tiles.
struct CMD_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_To_Self {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1041};
    using Item = int32_t;

    int32_t chair = 0;
    int32_t reserved[2]{};
    int32_t count = 0;
};
WIRE_SIZE(CMD_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_To_Self, 16);

/// The tiles left in the wall.
struct MJ_GAME_MJ_Left_System_Dipai_Count_Info {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1045};

    int32_t tilesLeft = 0;
    int32_t reserved[4]{};
};
WIRE_SIZE(MJ_GAME_MJ_Left_System_Dipai_Count_Info, 20);

/// A player passes.
struct CMD_MJ_GAME_User_Guo_Action {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1053};

    int32_t chair = 0;
};

/// The turn moves on, or the local user's choices change.
struct CMD_MJ_GAME_Client_Current_Chair_Change_Msg {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1063};

    int32_t turnChair = 0;
    int32_t arrowChair = 0;
    int32_t actionMask = 0;
    int32_t reserved1 = 0;
    TileOffer offer;
    int32_t reserved2[4]{};
};
WIRE_SIZE(CMD_MJ_GAME_Client_Current_Chair_Change_Msg, 72);
WIRE_OFFSET(CMD_MJ_GAME_Client_Current_Chair_Change_Msg, offer, 16);

/// What a pung, a chow and a kong have in common.
struct ClaimedDiscard {
    int32_t chair = 0;
    int32_t fromChair = 0;
    int32_t tile = 0;
    int32_t handSize = 0;  ///< The claimer's, afterwards.
    int32_t meldIndex = 0;
};

template <uint16_t Sub>
struct ThreeTileClaimRecord {
    static constexpr CMD_Command kCommand{kMainGamePlay, Sub};

    ClaimedDiscard claim;
    int32_t tiles[3]{};
    int32_t reserved[3]{};
};
/// A pung.
using CMD_MJ_GAME_Client_PengPai_Action_Response = ThreeTileClaimRecord<1075>;
/// A chow.
using CMD_MJ_GAME_Client_Eat_Action_Response = ThreeTileClaimRecord<1123>;
WIRE_SIZE(CMD_MJ_GAME_Client_PengPai_Action_Response, 44);

/// A kong.
struct CMD_MJ_GAME_Client_Gang_Pai_Action_Response {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1089};

    ClaimedDiscard claim;
    int32_t concealed = 0;
    int32_t tiles[4]{};
    int32_t reserved[3]{};
};
WIRE_SIZE(CMD_MJ_GAME_Client_Gang_Pai_Action_Response, 52);

/// A win.
struct CMD_MJ_GAME_Hupai_Success_Data_Response {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1097};
    static constexpr int32_t kSelfDrawn = 1;

    int32_t chair = 0;
    int32_t winKind = 0;  ///< Above 0; anything but `kSelfDrawn` is a win on another player's tile.
    int32_t reserved1 = 0;
    int32_t winningTile = 0;
    int32_t reserved2 = 0;
    int32_t tileCount = 0;
    int32_t tiles[18]{};
};
WIRE_SIZE(CMD_MJ_GAME_Hupai_Success_Data_Response, 96);

/// The state of the vote to dissolve the room.
struct MJ_GAME_PLAY_Shenqing_Jiesan_Room_All_Info_Status_Response {
    static constexpr CMD_Command kCommand{kMainGamePlay, 1204};

    uint32_t askerUserId = 0;
    int32_t secondsLeft = 0;
    int32_t answers[kMaxChairs]{};
    int32_t totalSeconds = 0;
    int32_t reserved = 0;
};
WIRE_SIZE(MJ_GAME_PLAY_Shenqing_Jiesan_Room_All_Info_Status_Response, 32);

/// The room's rule and multiplier texts begin. No payload.
struct CMD_MJ_GAME_Guize_Beishu_Tip_Start {
    static constexpr CMD_Command kCommand{kMainGamePlay, 3217};
};

/// One line of those texts, which follows this fixed part.
struct CMD_MJ_GAME_Guize_Beishu_Tip_Detail {
    static constexpr CMD_Command kCommand{kMainGamePlay, 3288};
    static constexpr int32_t kRuleLine = 1;  ///< Any other key is a multiplier line.

    int32_t totalLength = 0;  ///< Of the fixed part and the text.
    int32_t key = 0;
};

struct RuleLine {
    int32_t key = 0;
    std::string text;

    /// Nothing when fewer bytes came than the record claims, or when it claims fewer than its fixed part: such a
    /// line would show as an empty row.
    static std::optional<RuleLine> read(ByteView payload) {
        PayloadReader reader(payload);
        const auto head = reader.read<CMD_MJ_GAME_Guize_Beishu_Tip_Detail>();
        RuleLine line{head.key, reader.readText(head.totalLength - int64_t{sizeof head})};
        return reader.ok() ? std::optional(std::move(line)) : std::nullopt;
    }
};

/// Those texts are complete. No payload.
struct CMD_MJ_GAME_Guize_Beishu_Tip_End {
    static constexpr CMD_Command kCommand{kMainGamePlay, 3335};
};

/// The winning methods that the room allows.
struct CMD_MJ_GAME_Support_Hupai_Fangshi_List {
    static constexpr CMD_Command kCommand{kMainGamePlay, 3357};
    using Item = int32_t;

    int32_t reserved = 0;
    int32_t count = 0;
};
