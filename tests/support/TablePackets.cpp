/*
 * Builds table packets from the game's own wire records and passes them straight to the registry,
 * with no server between. Each builder fills the fields that its arguments decide and gives back
 * command and bytes; nothing reaches the model until `feed` gets the packet. `enterFullTable`
 * chains them: it enters the table, gives its options and then seats the users.
 */
#include "tests/support/TablePackets.h"

#include "mahjong/model/MJNetGamePlayLogic.h"
#include "net/NetWorkEventData.h"

namespace table_packets {

Packet enter(int ownChair, int chairCount, bool gameStarted) {
    return packet(MJ_GameTable_EnterTableInfo{.roomIndex = kRoomIndex,
                                              .tableId = kTableId,
                                              .ownChair = ownChair,
                                              .gameStarted = gameStarted,
                                              .chairCount = chairCount});
}

Packet options(int ruleSet, int chairCount) {
    CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response record;
    record.roomKind = record.kPrivateRoom;
    record.options = {.SubGameType = ruleSet, .JuShu = 8, .ManNum = chairCount};
    return packet(record);
}

Packet user(int chair, const std::string& nickname, uint8_t status, int score) {
    MJ_GameTable_USerItemInfo record;
    record.roomIndex = kRoomIndex;
    record.tableId = kTableId;
    record.chair = chair;
    record.status = status;
    record.userId = userIdAt(chair);
    record.money = score;
    record.nickname.assign(nickname);
    record.sex = chair % 2 == 0;
    return packet(record);
}

Packet deal(int ownChair, int chairCount, const std::vector<int>& ownTiles, int wildKind) {
    // The hand size decides the turn: 14 leaves 2 when divided by 3, and so does 11 after one
    // meld, while 13 gives the turn to the next chair.
    const bool ownTurn = ownTiles.size() % 3 == 2;
    MJ_GAME_PLAY_GameStart record{.roomIndex = kRoomIndex, .tableId = kTableId, .handSizes = {13, 13, 13, 13}};
    record.dealerChair = record.turnChair = record.arrowChair = ownTurn ? ownChair : (ownChair + 1) % chairCount;
    record.actionMask = ownTurn ? action_mask::kDiscard : 0;
    record.wildKind = wildKind;
    record.playerCount = chairCount;
    // The own entry replaces the 13 set above. The tiles must fit the record's array, as the copy
    // does not check.
    record.tileCount = record.handSizes[ownChair] = ownTiles.size();
    std::ranges::copy(ownTiles, record.tiles);
    return packet(record);
}

Packet discards(int chair, const std::vector<int>& tiles) {
    return list(CMD_MJ_GAME_Chair_Outside_List{.chair = chair}, tiles);
}

Packet melds(int chair, const std::vector<MJ_Game_InsideOnShouPukeData>& groups) {
    return list(CMD_MJ_GAME_Chair_Inside_List{.chair = chair}, groups);
}

void feed(const Packet& packet) {
    const NetWorkEventData event(TCP_EVENT_READ, 1, packet.command, packet.payload);
    if (packet.command.main == kMainTable) {
        MJNetGamePlayLogic::GetInstance()->OnGameTableInfo(event);
    } else {
        MJNetGamePlayLogic::GetInstance()->OnGamePlayInfo(event);
    }
}

MJNetTableInfo& enterFullTable(int ownChair, int chairCount, int ruleSet) {
    constexpr const char* kNicknames[kMaxChairs] = {"阿强", "小美", "老陈", "春花"};
    // Enter goes first, as the options are given no room index or table id here.
    feed(enter(ownChair, chairCount));
    feed(options(ruleSet, chairCount));
    // `kNicknames` has `kMaxChairs` entries, so `chairCount` must not exceed that.
    for (int chair = 0; chair < chairCount; ++chair) feed(user(chair, kNicknames[chair]));
    return *MJNetGamePlayLogic::GetInstance()->GetEnteredNetTable();
}

}  // namespace table_packets
