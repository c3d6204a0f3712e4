#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mahjong/model/MJNetChairInfo.h"
#include "mahjong/model/USerGameEndAll_Hupai_Gang_Tip_Info.h"
#include "mahjong/records/GamePlayRecords.h"
#include "mahjong/records/HandEndRecords.h"
#include "mahjong/records/RoomOptionRecords.h"
#include "mahjong/view/CMJNetEmptyChairLayer.h"
#include "mahjong/view/MJNetHouseChairLayer.h"

/// Where the panel of one screen slot stands.
struct MJTablePos {
    int index = 0, x = 0, y = 0;
};

/// A player as dealt into the current hand.
struct MJNetGamePlayerData {
    int chair = 0;
    int sex = 0;
    std::string nickname;
    int snapshotShort = 0, snapshotWord = 0;
    bool filled = false;
    uint32_t userId = 0;
};

/// One table as the client knows it: its seats, the turn, the room's options and what the dialogs show. It keeps the
/// seat panels in step with the seats. Table and scene may die in either order; hold it by `engine::WeakPtr`.
class MJNetTableInfo : public virtual engine::Watchable {
public:
    using TileIds = std::vector<int>;
    using IntSet = std::map<int, int>;  ///< The keys are the members.
    using Vec2 = engine::Vec2;

    MJNetTableInfo(int roomIndex, int tableId);

    /// The reset between hands.
    void ClearPrevInfo();
    /// Resets the table unless a hand is in play, and moves the panels to where they belong.
    void ClearAllData_On_Game_Not_Start();

    // State

    int GetRoomIndex() const { return m_RoomIndex; }
    int GetTableId() const { return m_TableId; }
    int GetCreatorUserID() const { return m_CreatorUserID; }
    int GetUserSelfChairIndex() const { return m_UserSelfChairIndex; }
    /// The dealer.
    int GetBankUserChairID() const { return m_BankUserChairID; }
    /// Whose turn it is.
    int GetCurrentRealActionChairID() const { return m_CurrentRealActionChairID; }
    /// Where the turn arrow points.
    int GetDisplayCurrentActionChairId() const { return m_DisplayCurrentActionChairId; }
    /// The local user's `action_mask`.
    int GetCurrentUserCanActionInt() const { return m_CurrentUserCanActionInt; }
    bool getGameStarted() const { return m_GameStarted; }
    int GetSitDownMaxChairCount() const { return m_SitDownMaxChairCount; }
    /// The chair count, at most four.
    int GetMaxCanSitDownPersonCount() const { return std::min(m_SitDownMaxChairCount, kMaxChairs); }
    /// Has the room's last hand been played?
    bool IsMJGameplayEnough_Count() const;

    // Tests of an action mask: must discard; may pung, chow, kong, win, declare ready, make a (full) wind kong

    static bool CheckActionNeedDachuPai(int mask) { return mask & action_mask::kDiscard; }
    static bool CheckActionCanPengPai(int mask) { return mask & action_mask::kPung; }
    static bool CheckActionCanEatPai(int mask) { return mask & action_mask::kChow; }
    static bool CheckActionCanGangPai(int mask) { return mask & action_mask::kKong; }
    static bool CheckAction_CanHupai(int mask) { return mask & action_mask::kWin; }
    static bool CheckActionCanTingPai(int mask) { return mask & action_mask::kReady; }
    static bool CheckActionCan_FengGang(int mask) { return mask & action_mask::kWindKong; }
    static bool CheckActionCan_Quan_FengGang(int mask) { return mask & action_mask::kFullWindKong; }

    // Rules

    /// The `rule_set`; 0 until the room record has come.
    int GetMJ_SubGameType() const { return m_CreateParasInfo.options.SubGameType; }
    /// Is it the Jiangxi (Xunwu) rule set?
    bool CheckIS_JiangXiMajiang() const { return GetMJ_SubGameType() == rule_set::kJiangxi; }
    /// Are concealed kongs wholly face down?
    bool Check_AnGang_Not_Show() const { return CheckIS_JiangXiMajiang(); }
    /// May honours be chowed?
    bool Check_Subgametype_Support_Feng_Chi() const { return CheckIS_JiangXiMajiang(); }
    /// May two tiles be discarded at once?
    bool Check_Subgametype_Support_DaLiangZhang() const;
    /// Does the waiting-tile tip show the fan count?
    bool Check_Tingpai_tishi_Show_Fanshu() const;
    /// Does it show the multiple?
    bool Check_Tingpai_tishi_Show_Beishu() const { return Check_Tingpai_tishi_Show_Fanshu(); }
    /// Do melds mark the tile taken from another player?
    bool CheckNeedShowPengGangFromChairID() const { return GetMJ_SubGameType() == rule_set::kNanning; }
    /// The wild kinds.
    IntSet GetLaziNormalValueMap() const;
    /// The winning methods.
    IntSet GetSupport_HupaiFangShi_Map() const { return m_SupportHupaiFangShiMap; }

    // Seats; null where nobody sits

    MJNetChairInfo* GetChairInfoById(int chair) const;
    MJNetChairInfo* GetChairInfoByUserId(uint32_t userId) const;
    MJNetChairInfo* GetCurrent_Real_ControlChair() const { return GetChairInfoById(m_CurrentRealActionChairID); }
    MJNetChairInfo* GetCurrent_Display_ControlChair() const { return GetChairInfoById(m_DisplayCurrentActionChairId); }
    /// A chair's screen slot; 0 when it is empty.
    int GetRealIndexByChairID(int chair) const;
    /// Every tile in a meld or among the discards.
    IntSet GetAllInisideOutside_ValueX_Map() const;
    /// Dims the tiles on the table that are of the same kind as `tile`.
    void Change_Show_Out_Puke_Same_NormalValue_Puke(int tile);
    /// Who hears of the own hand's touches, for present and later seats.
    void SetChairSelPukeChangeEventListner(MJNetChairSelectPukeChangeEventListner* listener);

    // Seat panels and empty seats. A display index counts the chairs from 1, starting at the own one.

    /// The anchor of a screen slot; false, with x and y untouched, when there is none.
    bool GetTableIndexPos(bool started, int index, int& x, int& y) const;
    Vec2 GetChairIDEmptySpritePos(int displayIndex) const;
    /// The chair that a display index stands for.
    int GetMJEmptyChairIndexDisplayChairID(int displayIndex) const;
    /// The empty-seat layers by display index; the table only shows and hides them.
    void SetChairIdDestEmptySpriteMap(const std::map<int, CMJNetEmptyChairLayer*>& layers);
    /// From now on the panels go into `layer`.
    void InitCreateAllChairLayer(engine::Node* layer);
    /// Gives every seat a panel and removes the panels without a seat.
    void RefreshNetChairUserLayers();
    /// Shows the empty-seat layers of the chairs without a panel.
    void RefreshShowEmptySprite();
    /// Removes every panel.
    void ClearGameScenes();
    /// Moves the panels to the anchors of the table's state.
    void AdjuestAllChildLayerPosition_On_game_Start_End();
    /// Every panel looks again for its downloaded avatar.
    void CheckAllChairLayer_TouxiangShow();
    void On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& file);
    /// Shows or hides a user's ready mark.
    void setTabReadyShow(uint32_t userId, bool show);
    /// Every panel shows its seat's score.
    void RefreshText();
    /// The panels of the chairs dealt into this hand.
    std::map<int, MJNetHouseChairLayer*> GetActiveGamePlayTableLayerInfoMap() const;
    /// The tap listener of the panels made from now on.
    void SetDefaultChairDestLayerListner(INetHouseChairSelectLayerEvent* listener);
    /// The tap listener of the present panels, and of later ones unless they have one.
    void SetAllChairDestLayerListner(INetHouseChairSelectLayerEvent* listener);
    bool Outer_TouchBegan(Vec2 point);
    bool Outer_TouchMoved(Vec2 point);
    bool Outer_TouchEnded(Vec2 point);
    bool Outer_TouchCancelled(Vec2 point);

    // Table and room records

    void SetEnterInitInfo(const MJ_GameTable_EnterTableInfo& record);
    void OnReadUserItemInfo(const MJ_GameTable_USerItemInfo& record);
    /// For the end of a re-entry: whoever has not been named since the enter record left while the link was down.
    void dropAbsentPlayers();
    void OnChairUserLeave(int chair, uint32_t userId);
    void OnChairUserStatus(int chair, uint32_t userId, uint8_t status);
    void OnCreate_Table_Init_Paras_Response(const CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response& record);
    /// The room's creator.
    void DevuvRoomBasicInfo(int creatorUserId, const std::string& roomNumber);
    /// The hands that the room plays and has played.
    void SetReadedDevuvChangGamePlayCount(int total, int played);
    /// The server has closed the table: the seats stay for the settlement.
    void SetReaded_Server_Table_Exit_Jiesan() { m_ServerTableExitJiesan = true; }

    // Game-play records

    /// Checks a main 77 payload and hands it to its reader below. False, with nothing changed, when the record is
    /// short, lies about its length or is none that the model knows.
    bool readGamePlayRecord(uint16_t sub, ByteView payload);

    /// The deal.
    void OnGamePlayStartMsg(const MJ_GAME_PLAY_GameStart& record);
    /// Keeps the reconnect snapshot.
    void OnReadedGameSceneInfo(const MJ_GAME_PLAY_S_StatusPlay_GameScene& record);
    /// Applies it.
    void OnGameSceneEndDataEvent();
    /// A seat's discards.
    void SetReadedChairID_Outside_ValueList(int chair, const TileIds& tiles);
    /// A seat's melds.
    void SetReadedChairID_Inside_ValueList(int chair, const std::vector<MJ_Game_InsideOnShouPukeData>& melds);
    /// A seat's wind kong.
    void SetReadedChairID_Per_FengGang_Info(int chair, const MJInsideOnShouPukeData& group);
    /// A seat's flower group.
    void SetReadedChairID_PerBuhuaPai_Info(int chair, const MJInsideOnShouPukeData& group);
    /// The turn and the offer.
    void OnReaded_Current_Chair_Change_Msg(const CMD_MJ_GAME_Client_Current_Chair_Change_Msg& record);
    /// A discard.
    void On_MJ_Common_ChuPai_Dapai_Action_Msg(const CMD_MJ_Common_ChuPai_Dapai_Action_Msg& record);
    /// Several discards.
    void On_MJ_Mul_DuoZhang_ChuPai_Dapai_Action_Msg(const CMD_MJ_Mul_DuoZhang_ChuPai_Dapai_Action_Msg& record);
    /// A corrected hand.
    void OnReaded_InhandValue_Jiaodui_Msg(const CMD_MJ_GAME_PLAY_InHandPuke_List_And_Current_Chair_Jiaodui& record);
    /// The own draw.
    void OnReaded_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self(
        const CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self& record);
    /// Another player's draw.
    void OnReaded_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other(
        const CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other& record);
    /// Several own draws; values of 0 or less are skipped.
    void OnReaded_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_To_Self(int chair, const TileIds& tiles);
    /// The wall.
    void Set_Readed_Left_System_Dipai_Count_Info(const MJ_GAME_MJ_Left_System_Dipai_Count_Info& record);
    /// A pung, a kong and a chow change nothing here: the scene moves their tiles as it animates them.
    void OnReaded_PengPai_Action_Msg(const CMD_MJ_GAME_Client_PengPai_Action_Response&) {}
    void OnReaded_GangPai_Action_Msg(const CMD_MJ_GAME_Client_Gang_Pai_Action_Response&) {}
    void OnReaded_Eat_Action_Msg(const CMD_MJ_GAME_Client_Eat_Action_Response&) {}
    /// A win.
    void OnReaded_HuPai_Action_Msg(const CMD_MJ_GAME_Hupai_Success_Data_Response& record);
    /// The end of a won hand.
    void OnReaded_GAME_End_Normal_Finish_Msg(const CMD_MJ_GAME_End_Normal_Finish&) { endHand(); }
    /// The end of a drawn hand.
    void OnReaded_GAME_End_Liuhu_Exit_Msg(const CMD_MJ_GAME_End_Liuhu_Exit&) { endHand(); }
    /// The bird tiles.
    void Set_Readed_ZhuaNiao_Msg(const CMD_MJ_GAME_End_ZhuaNiao_Response_Msg1& record);
    /// The room totals.
    void Set_Readed_Game_End_ZongChengji_Data(const std::vector<MJ_GAME_Per_User_ZongChengji_Data>& totals);
    /// The players' summaries begin.
    void On_GAME_Event_Game_End_All_User_Special_Hupai_Gane_Tip_Info_Start();
    /// One summary.
    void On_Game_End_Per_User_Special_Hupai_Gane_Tip_Detail_Mingxi_Info(
        const MJ_GAME_End_Per_User_Special_Hupai_Gane_Tip_Detail_Mingxi_Info& record, std::string text);
    /// The rule and multiplier lines begin, come one by one, and end.
    void On_Room_Guize_Beishu_Tip_Info_start();
    void On_Room_Guize_Beishu_Tip_Info_Detail(int key, std::string text);
    void On_Room_Guize_Beishu_Tip_Info_End();
    /// The winning methods.
    void Set_Readed_Support_Hupai_Fangshi_List(const std::vector<int>& methods);
    /// A user's score.
    void OnReadUserIdMoney(uint32_t userId, int score);
    /// A user's score record.
    void OnReadedPer_User_Mairu_Left_JifenPai_Info_Detail_Data(const CMD_MJ_GAME_Mairu_Left_JifenPai& record);
    /// The dissolve vote.
    void Set_Readed_Shenqing_Jiesan_Room_All_Info_Status_Response(
        const MJ_GAME_PLAY_Shenqing_Jiesan_Room_All_Info_Status_Response& record);

    // What the scene and its dialogs read directly

    int m_CurrentActionFromChairID = 0;  ///< Where the tile on offer came from.
    int m_CurrentActionType = 0;         ///< The kind of offer; see `TileOffer`.
    int m_CurrentActionValuex = 0;       ///< The tile on offer.
    int m_LeftSystemDipaiCount = 0;      ///< Tiles left in the wall.
    int m_LaziNormalValue = 0;           ///< The wild kind; 0 for none.
    int m_TotalGameplayCount = 0;        ///< Hands that the room plays; 0 until known.
    int m_PlayedGameplayCount = 0;
    int m_CreatorUserID = 0;
    CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response m_CreateParasInfo;
    std::map<int, int> m_ChairUserIdMap;                                         ///< Kept after a user leaves.
    std::map<int, std::string> m_ChairNickNameMap;                               ///< Likewise.
    std::vector<std::string> m_GuizeTipList;                                     ///< Rule lines.
    std::vector<std::string> m_BeishuTipList;                                    ///< Multiplier lines.
    bool m_GuizeBeishuTipEnd = false;                                            ///< Both are complete.
    TileIds m_ZhuaNiaoValueList;                                                 ///< Bird tiles of the last hand.
    IntSet m_ZhuaNiaoHitValueMap;                                                ///< Those that hit.
    std::map<int, USerGameEndAll_Hupai_Gang_Tip_Info> m_SpecialHupaiGangTipMap;  ///< Summaries of the last hand.
    std::map<int, MJ_GAME_Per_User_ZongChengji_Data> m_ZongChengjiDataMap;       ///< Room totals by user id.
    std::map<uint32_t, DevuvRoomPerUserMairuLeftJifenPaiInfo> m_MairuLeftJifenPaiInfoMap;  ///< Scores by user id.
    std::map<int, MJNetGamePlayerData> m_GamePlayerDataMap;                                ///< By chair.
    MJ_GAME_PLAY_Shenqing_Jiesan_Room_All_Info_Status_Response m_ShenqingJiesanStatus;     ///< The dissolve vote.
    int64_t m_ShenqingJiesanReadTime = 0;  ///< The wall-clock second at which it came; 0 for none.

protected:
    /// The seat of a chair, made when the chair is empty, and placed on the screen.
    MJNetChairInfo& occupy(int chair);
    /// `RefreshNetChairUserLayers` with other z orders.
    void syncPanels(int ownZ, int otherZ);

    engine::WeakPtr<engine::Node> m_ParentLayer;
    std::map<int, std::unique_ptr<MJNetChairInfo>> m_ChairInfoMap;
    std::map<int, engine::RefPtr<MJNetHouseChairLayer>> m_ChairLayerMap;
    bool m_GameStarted = false;
    int m_UserSelfChairIndex = 0;
    int m_SitDownMaxChairCount = kMaxChairs;

private:
    void InitTablePoses();
    MJNetHouseChairLayer* panelOf(int chair) const;
    void removePanel(int chair);
    bool touchPanels(bool (MJNetHouseChairLayer::*phase)(Vec2), Vec2 point);
    void setStatus(MJNetChairInfo& seat, uint8_t status);
    void setHandSize(int chair, int size);
    void setHand(int chair, std::span<const int32_t> tiles);
    void setTurn(int turnChair, int arrowChair, int actionMask);
    void setOffer(const TileOffer& offer);
    void fillPlayerData(const MJNetChairInfo& seat);
    void refreshPanel(MJNetChairInfo& seat, bool newUser);
    void lookUpHeadImage(MJNetChairInfo& seat);
    void endHand();

    const int m_RoomIndex, m_TableId;
    int m_BankUserChairID = 0;  ///< The dealer.
    int m_CurrentRealActionChairID = 0;
    int m_DisplayCurrentActionChairId = 0;
    int m_CurrentUserCanActionInt = 0;
    bool m_ServerTableExitJiesan = false;                                ///< The server has closed the table.
    IntSet m_ActiveGamePlayChairMap;                                     ///< The chairs dealt into this hand.
    IntSet m_SupportHupaiFangShiMap;                                     ///< The winning methods.
    std::optional<MJ_GAME_PLAY_S_StatusPlay_GameScene> m_GameSceneInfo;  ///< The snapshot, until it is applied.
    std::vector<int> unconfirmedChairs_;  ///< Taken before the last enter record, and not named since.

    std::map<int, MJTablePos> m_TablePosBeforeStart, m_TablePosAfterStart;
    int m_EmptyChairBaseChairID = 0;
    std::map<int, engine::RefPtr<CMJNetEmptyChairLayer>> m_EmptyChairLayerMap;
    engine::WeakPtr<INetHouseChairSelectLayerEvent> m_DefaultChairDestLayerListner;
    engine::WeakPtr<MJNetChairSelectPukeChangeEventListner> m_ChairSelPukeChangeEventListner;
};
