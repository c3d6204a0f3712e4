/*
 * Owns the table models, keyed by room index and table id, and passes incoming packets on to them.
 * An enter record has to come first: it creates or reuses the table and makes it the current one.
 * Status, options, hand counts, creator and game-play records then go to that current table and
 * are dropped when there is none, while user and leave records name their table themselves. The
 * local user's own table is remembered separately, since it can also be set without an enter
 * record.
 */
#include "mahjong/model/MJNetGamePlayLogic.h"

#include "mahjong/model/MJNetTableInfo.h"
#include "net/NetWorkEventData.h"
#include "net/PacketRoutes.h"

namespace {

/// The game-play records that count before the table scene runs. The others wait for the scene.
constexpr CMD_Command kReadWhileEntering[] = {
    MJ_GAME_PLAY_GameStart::kCommand,
    MJ_GAME_PLAY_S_StatusPlay_GameScene::kCommand,
    CMD_MJ_GAME_Scene_End::kCommand,
    CMD_MJ_GAME_Mairu_Left_JifenPai::kCommand,
    CMD_MJ_GAME_Chair_Outside_List::kCommand,
    CMD_MJ_GAME_Chair_Inside_List::kCommand,
    MJ_Game_InsideOnShou_Per_FengGang_Data::kCommand,
    MJ_Game_InsideOnShou_Per_Buhua_Data::kCommand,
    CMD_MJ_Common_ChuPai_Dapai_Action_Msg::kCommand,
    CMD_MJ_GAME_PLAY_InHandPuke_List_And_Current_Chair_Jiaodui::kCommand,
    CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self::kCommand,
    CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other::kCommand,
    CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other::kSeveralCommand,
    CMD_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_To_Self::kCommand,
    MJ_GAME_MJ_Left_System_Dipai_Count_Info::kCommand,
    CMD_MJ_GAME_User_Guo_Action::kCommand,
    CMD_MJ_GAME_Client_Current_Chair_Change_Msg::kCommand,
    CMD_MJ_GAME_Client_PengPai_Action_Response::kCommand,
    MJ_GAME_PLAY_Shenqing_Jiesan_Room_All_Info_Status_Response::kCommand,
    MJ_GameTable_USerItemInfo::kRefreshCommand,
    CMD_MJ_GAME_Support_Hupai_Fangshi_List::kCommand,
};

}  // namespace

MJNetGamePlayLogic::MJNetGamePlayLogic() = default;

MJNetGamePlayLogic* MJNetGamePlayLogic::GetInstance() {
    // Never destroyed: its tables hold scene nodes, and the engine may be gone by then.
    static auto* instance = new MJNetGamePlayLogic;
    return instance;
}

// Returns a pointer that the registry still owns. It holds until the table is deleted, as adding
// other tables does not move the model.
MJNetTableInfo* MJNetGamePlayLogic::FindNetTable(int roomIndex, int tableId, bool create) {
    const TableKey key{roomIndex, tableId};
    if (create && !tables_.contains(key)) tables_[key] = std::make_unique<MJNetTableInfo>(roomIndex, tableId);
    const auto found = tables_.find(key);
    return found != tables_.end() ? found->second.get() : nullptr;
}

// Creates the table if need be. Before anything has set the own table the key is 0, 0, and a model
// for that key is made.
MJNetTableInfo* MJNetGamePlayLogic::GetEnteredNetTable() {
    return FindNetTable(ownTable_.first, ownTable_.second, true);
}

// Looks up without creating, so the result is null before the first enter record and also after
// the last entered table has been deleted, although lastEntered_ still holds its key.
MJNetTableInfo* MJNetGamePlayLogic::currentTable() {
    return FindNetTable(lastEntered_.first, lastEntered_.second, false);
}

// Leaves lastEntered_ alone, so packets keep going to the table of the last enter record. The
// chair is not used here; the model takes it from the enter record.
void MJNetGamePlayLogic::SetSelfEnterRoomTableChairInfo(int roomIndex, int tableId, int) {
    ownTable_ = {roomIndex, tableId};
}

void MJNetGamePlayLogic::DeleteTableInfo(MJNetTableInfo* table) {
    if (!table) return;
    // The panels must go while the model still exists, because the next statement destroys it. The
    // caller's pointer is dead after that.
    table->ClearGameScenes();
    tables_.erase({table->GetRoomIndex(), table->GetTableId()});
}

void MJNetGamePlayLogic::ClearAllTablInfo() {
    tables_.clear();
}

void MJNetGamePlayLogic::SetReadedDevuvChangeTableGameplayCountInfo(int total, int played) {
    if (MJNetTableInfo* table = currentTable()) table->SetReadedDevuvChangGamePlayCount(total, played);
}

void MJNetGamePlayLogic::SetDevuvRoomBasicInfo(int creatorUserId, const std::string& roomNumber) {
    if (MJNetTableInfo* table = currentTable()) table->DevuvRoomBasicInfo(creatorUserId, roomNumber);
}

void MJNetGamePlayLogic::OnGamePlayInfo(const NetWorkEventData& event) {
    MJNetTableInfo* table = currentTable();
    // The full command is matched here because the table is handed just the sub number. A record
    // outside the list is dropped, not queued.
    if (!table || std::ranges::count(kReadWhileEntering, event.command()) == 0) return;
    // The result is ignored: a record that the table rejects has changed nothing, so there is
    // nothing to undo.
    table->readGamePlayRecord(event.nSubCmd, event.payload());
}

void MJNetGamePlayLogic::OnGameTableInfo(const NetWorkEventData& event) {
    // A handler takes part once it is listed here; a new table record needs both a handler and a
    // route.
    static constexpr PacketRoute<MJNetGamePlayLogic> kRoutes[] = {
        route<&MJNetGamePlayLogic::onEnter>(),   route<&MJNetGamePlayLogic::onUser>(),
        route<&MJNetGamePlayLogic::onLeave>(),   route<&MJNetGamePlayLogic::onStatus>(),
        route<&MJNetGamePlayLogic::onOptions>(),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void MJNetGamePlayLogic::onEnter(const MJ_GameTable_EnterTableInfo& record) {
    lastEntered_ = {record.roomIndex, record.tableId};
    // With create set, the result cannot be null. Entering the same table again finds the existing
    // model, and SetEnterInitInfo resets its hand but keeps its seats.
    FindNetTable(record.roomIndex, record.tableId, true)->SetEnterInitInfo(record);
    SetSelfEnterRoomTableChairInfo(record.roomIndex, record.tableId, record.ownChair);
}

void MJNetGamePlayLogic::onUser(const MJ_GameTable_USerItemInfo& record) {
    // A record for a table that was not entered, or is already deleted, is ignored and creates no
    // model.
    if (auto* table = FindNetTable(record.roomIndex, record.tableId, false)) table->OnReadUserItemInfo(record);
}

void MJNetGamePlayLogic::onLeave(const CMD_MJ_GameTable_User_Leave& record) {
    if (auto* table = FindNetTable(record.roomIndex, record.tableId, false)) {
        table->OnChairUserLeave(record.chair, record.userId);
    }
}

void MJNetGamePlayLogic::onStatus(const CMD_MJ_GameTable_User_Status& record) {
    // Goes to the last entered table, unlike the user and leave records, which are looked up by
    // their own key.
    if (auto* table = currentTable()) table->OnChairUserStatus(record.chair, record.userId, record.status);
}

void MJNetGamePlayLogic::onOptions(const CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response& record) {
    if (auto* table = currentTable()) table->OnCreate_Table_Init_Paras_Response(record);
}
