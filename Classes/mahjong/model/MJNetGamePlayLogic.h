#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "mahjong/records/RoomOptionRecords.h"
#include "mahjong/records/TableRecords.h"

class MJNetTableInfo;
struct NetWorkEventData;

/// The registry that owns every table model. Until the table scene runs, it also feeds them their packets.
class MJNetGamePlayLogic {
public:
    static MJNetGamePlayLogic* GetInstance();

    /// Null when there is no such table and `create` is false.
    MJNetTableInfo* FindNetTable(int roomIndex, int tableId, bool create);
    /// The table that the local user sits at; never null.
    MJNetTableInfo* GetEnteredNetTable();
    void SetSelfEnterRoomTableChairInfo(int roomIndex, int tableId, int chair);
    /// Also takes its seat panels off the screen.
    void DeleteTableInfo(MJNetTableInfo* table);
    /// Deletes every table.
    void ClearAllTablInfo();

    // These go to the table of the last enter record, when there is one.

    /// The hands that the room plays and has played.
    void SetReadedDevuvChangeTableGameplayCountInfo(int total, int played);
    /// The room's creator.
    void SetDevuvRoomBasicInfo(int creatorUserId, const std::string& roomNumber);
    /// A main 4 packet.
    void OnGameTableInfo(const NetWorkEventData& event);
    /// A main 77 packet.
    void OnGamePlayInfo(const NetWorkEventData& event);

private:
    using TableKey = std::pair<int, int>;  ///< Room index and table id.

    MJNetGamePlayLogic();
    MJNetTableInfo* currentTable();

    void onEnter(const MJ_GameTable_EnterTableInfo& record);
    void onUser(const MJ_GameTable_USerItemInfo& record);
    void onLeave(const CMD_MJ_GameTable_User_Leave& record);
    void onStatus(const CMD_MJ_GameTable_User_Status& record);
    void onOptions(const CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response& record);

    std::map<TableKey, std::unique_ptr<MJNetTableInfo>> tables_;
    TableKey lastEntered_, ownTable_;
};
