#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "account/DownloadFileInfoManager.h"
#include "account/hall/IZJHUserInfoLogicManagerListner.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Warmup.h"
#include "mahjong/model/MJNetTableInfo.h"
#include "net/INetWorkEventSink.h"
#include "room/RoomServiceRecords.h"
#include "room/chat/ZJHGameChatMsgInputLayer.h"
#include "room/dialogs/FangZhuJiesanRoomLayer.h"
#include "room/dialogs/MajiangGameSettingLayer.h"
#include "room/dialogs/ShenqingJiesan_Room_Self_Layer.h"
#include "room/overlays/MJDaLiangZhangSelectLayer.h"
#include "room/overlays/MJEatSelectLayer.h"
#include "room/results/MJTimeOffLayer.h"
#include "room/results/SMajiangGameEndMsgDlg.h"
#include "room/results/SRMJJieSuanLayer.h"
#include "room/voice/VideoInputManger.h"
#include "table/ActionRecords.h"
#include "table/Compass.h"
#include "table/NetBtnPostDataStruct.h"
#include "table/SceneRecords.h"
#include "widgets/CConfirmOkCancelLayer.h"

class TableClock;
class TurnCountdown;
class VoiceInputLayer;

/// The scene in which a room is played.
///
/// A packet first changes the table model and then starts an animation. Animations overlap freely: each knows its
/// seat only by chair, and ends by rebuilding that seat's sprites from the model as it then stands. The steps named
/// FD_ are those endings. Each group below is one source file, SMaJiangGameLayer_<Group>.cpp.
class SMaJiangGameLayer final : public engine::Layer,
                                INetHouseChairSelectLayerEvent,
                                IZJHUserInfoLogicManagerListner,
                                INetWorkEventSink,
                                MJNetChairSelectPukeChangeEventListner,
                                MJEatSelect_Event_Lisnter,
                                MJ_Game_End_Msg_Dlg_Event_Lisnter,
                                MJ_JieSuan_Layer_Event_Lisnter,
                                ITopKeybackLayerListener,
                                MJTiemOffListner,
                                FangKaZhuDongJiesan_Event_Lisnter,
                                ShenqingJiesan_Room_Event_Lisnter,
                                Jiesan_Room_Self_Layer_Event_Lisnter,
                                DownloadFilEventLisnter,
                                MJNetEmptyChairLayer_Send_Yaoqing_Lisnter,
                                ConfirmOkCancelDlgEventListner,
                                MJ_DaLiangZhang_Select_Event_Lisnter,
                                ZJHGameChatMsgInputLayerResultListenr,
                                AndroidVidoEventLisnter {
public:
    /// The player is already seated by the service at that address, and the table model is filled.
    static SMaJiangGameLayer* create(const std::string& host, int port, const std::string& roomNumber);
    SMaJiangGameLayer(std::string host, int port, std::string roomNumber);

    // Not used by the game

    /// True for a mask that offers something, and for an empty one when that is allowed.
    static bool CheckNotValidActionInt(int mask, bool emptyAllowed);
    void OnEventUserTalk(ByteView) {}

private:
    using Node = engine::Node;
    using Vec2 = engine::Vec2;
    using Tile = MJNetTablePersonPukePai;
    using TileIds = std::span<const int>;
    using ActionKind = NetBtnPostDataStruct::Kind;
    using Handler = void (SMaJiangGameLayer::*)();
    using SeatStep = void (SMaJiangGameLayer::*)(MJNetChairInfo&);
    using VoteStatus = MJ_GAME_PLAY_Shenqing_Jiesan_Room_All_Info_Status_Response;

    enum class MenuMode { None, Discard, Claim, Ready };
    /// What the leave question asks: to go with the room kept, or to give up the seat.
    enum LeaveKind : unsigned long { kKeepRoom = 11, kLeaveRoom = 12 };

    // Set-up, timers, pop-ups and leaving (SMaJiangGameLayer.cpp)

    ~SMaJiangGameLayer() override;
    void onEnter() override;
    void bindLayout();
    void addFurniture();
    Node* wireButton(const char* name, Handler handler);
    void listenTo(MJNetTableInfo& table);
    void listenToTouches();
    /// The one-second step.
    void SetTimerProgress();

    MJNetChairInfo* seatAt(int chair) const;
    MJNetChairInfo* ownSeat() const;
    std::vector<MJNetChairInfo*> seats() const;
    bool isHandInPlay() const;
    /// Is it the player's turn?
    bool isSelfOut() const;
    bool isRoomCreator() const;
    static uint32_t ownUserId();
    const CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response& room() const;
    /// Steps of an animation. One for a seat is skipped when by then the chair is empty or the hand over.
    engine::ActionPtr step(Handler handler);
    engine::ActionPtr step(SeatStep handler, int chair);

    void popupModelLayer(ZFModelLayer* layer);
    void addPopUp(ZFModelLayer* layer, int z, int tag = kNoTag);
    void ShowTipTextDlgAuto2(const std::string& text, Vec2 position, float seconds);
    void showCentreTip(const std::string& text, float seconds);
    void RemoveLoadingDlg();
    void OnTopKeybackLayerExit() override {}
    void OnMenuWanFa();  ///< The rules button.
    void OnMenuSetting();
    void OnMenuJieSanRoom();  ///< The owner's dissolve button.
    void OnMenuBackToMainhall();
    void onShareWXListener() { OnEmptyChair_Send_Yaoqing(); }
    void OnEmptyChair_Send_Yaoqing() override;
    void OnSelectChairLayer(int chair) override;
    void On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& path) override;

    void leaveAfter(double seconds);
    void RealLeave();
    void RealLeaveWithText(const std::string& reason);
    void RealLeaveWithTextBack();
    /// From the settlement ("jiesuan") to the vote on a new set of hands.
    void OnMJ_JieSuan_Layer_RestartNewJuGame() override;
    void abandonTable();

    // Connection

    void InitTCPNetWorks();
    void NetEventPool();
    int OnNetWorkEvent(const NetWorkEventData& event) override;
    void OnTCPLinkEvent();
    void OnTCPReadEvent(const NetWorkEventData& event);
    void OnTCPCloseEvent();
    void SetDelayConnectServer(int connectionId, float seconds);
    void ConnectServerDelay();
    void Check_Tcp_Need_Reconnect();
    void PostLoginGameServerRequest();
    /// Asks for the whole table again.
    void PostReLoginRoomRequest();
    void send(CMD_Command command, ByteView payload = {});

    // RoomPackets: main 4, 41 and 55

    /// The table that packets change: the one being rebuilt, if any.
    MJNetTableInfo* workingTable() const { return pPendingNetTable ? pPendingNetTable : pNetTable; }
    void OnGameTableInfo(const NetWorkEventData& event);
    void onEnterTable(const MJ_GameTable_EnterTableInfo& record);
    void OnUserEnterTableInfoStart(MJNetTableInfo* table) { pPendingNetTable = table; }
    void onUser(const MJ_GameTable_USerItemInfo& record);
    void onUserLeft(const CMD_MJ_GameTable_User_Leave& record);
    void onUserStatus(const CMD_MJ_GameTable_User_Status& record);
    void onRoomOptions(const CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response& record);
    void onEnterEnd();
    /// The table has arrived whole: swaps it in and draws it.
    void OnGameTableAllEnterBasicInfoReaded();
    void OnMainLogOnReadEvent(const NetWorkEventData& event);
    /// A packet of the room service.
    void OnGameJiumo_Game_Service(const NetWorkEventData& event);
    void onServiceError();
    void onHandCount(const CMD_Jiumo_Gameplay_Count& record);
    void showRoomNumber();
    /// Fills in a room number that the room entry could not give.
    void onRoomNamed(const CMD_Jiumo_Action_Create_Room_Success& room);
    void onRoomFinished(ByteView payload);
    void onRoomTimedOut(ByteView payload);
    void onRoomVotedOut(ByteView payload);
    void showClosedRoom(ByteView payload, const std::string& tip, int kind);
    void onRoomDissolved(const CMD_Jiumo_Dissolve_Done& record);
    void markRoomClosed();
    void onTimeoutWait(const CMD_Jiumo_Wait_Timeout& record);

    // PlayPackets: main 77

    void OnGamePlayLogicInfo(const NetWorkEventData& event);
    void showModelChange(CMD_Command command, ByteView payload);
    void onDeal(const MJ_GAME_PLAY_GameStart& record);
    void OnGameSceneEndDataEvent() { workingTable()->OnGameSceneEndDataEvent(); }
    void onRefreshUserInfo(const MJ_GameTable_USerItemInfo& record);
    void onChatText(const CMD_MJ_GAME_Chat_Text& record);
    void onChatPhrase(const CMD_MJ_GAME_Chat_Phrase& record);
    void onServerTip(ByteView payload);
    void onCountdown(const CMD_MJ_GAME_Control_Chair_Countdown& record);
    void onWindKong(ByteView payload);
    void onFlower(const CMD_MJ_GAME_Fapai_Need_Buhua_Value_Action_Response& record);
    void onClaimWarning(const CMD_MJ_GAME_PengGang_Lock_Tip& record);
    void onAutoPlay(const CMD_MJ_GAME_Tuoguan_Status& record);
    /// Shows the cancel button while the server plays for the user ("tuoguan").
    void RefreshShowTouguanedStatus();
    void onVoteStatus(const VoteStatus& vote);
    /// Opens or refreshes the dissolve vote.
    void CheckPopShengQingJiesanRoom(const VoteStatus& vote, int64_t arrivedAt);
    void reopenRunningVote();
    void onVoteRefused(const CMD_MJ_GAME_Jiesan_Refused& record);
    void closeVote();

    // Actions: what the player sends

    void sendAction(ActionKind kind, CMD_Command command, ByteView payload = {});
    template <WireRecord Request>
    void sendClaim(Request request);
    /// Remembers an action that was just sent, and hides its menu.
    void OnUserCenterBtnClick(ActionKind kind, CMD_Command command, ByteView payload);
    void CheckTimer_BtnData_Send();
    void PostUserBtnUnSuccessPostData();
    bool OnMJChairSelectPuke_Chair_Current_Can_Out_MJ_Puke() override;
    bool OnMJChairSelectPuke_ChupaiEvent(MJNetChairInfo* seat, int position) override;
    void SendUser_Dapai_Chupai_Cmd(const MJNetChairInfo& seat, int tile);  ///< A discard.
    void OnMenuItemReady();
    void OnMenuItemHuAction();      ///< Win.
    void OnMenuItemPengpai();       ///< Pung.
    void OnMenuItemGangPai();       ///< Kong.
    void OnMenuItemFengGang();      ///< Wind kong.
    void OnMenuItemQuanFengGang();  ///< Kong of all the winds.
    void OnMenuItemGuoAction();     ///< Pass.
    void OnMenuItemTingpai() {}     ///< Declaring a ready hand is never offered.
    void OnMenuItemChiPai();        ///< Opens the chow choice.
    void OnMj_Eat_Select_Eat_Data_List(int claimedTile, const std::vector<int>& run) override;
    void OnMj_Eat_Select_Event_Cancel() override;
    void OnMenuItemChi_Action(int claimedTile, TileIds run);  ///< A chow.
    void OnMenuItemDaLiangZhang();                            ///< Opens the pair choice.
    void OnMj_DaLiangZhang_Select_Dachu_Data_List(int kind) override;
    void OnMj_DaLiangZhang_Select_Event_Cancel() override;
    void OnMenuItem_Dachu_LiangZhang_Action(int kind);  ///< A pair discard.
    void closePairChoice();
    void OnMenuItemCancelTouguan();  ///< Ends auto-play.
    void OnConfirmOkCancel(int confirmed, unsigned long kind) override;
    void OnFangZhu_Zhudong_Jiesan_Room_Event() override;
    void On_User_Shenqing_Jiesan_Room_Request() override { send(CMD_MJ_Client_Shenqing_Jiesan); }
    void OnSelf_Tongyi_Jiesan_Room() override { send(CMD_MJ_Client_Tongyi_Jiesan); }
    void OnSelf_Refuse_Jiesan_Room() override { send(CMD_MJ_Client_Refuse_Jiesan); }

    // Menus

    void InitMenus();
    void initClaimMenu();
    Node* addItem(Node* menu, const char* normal, const char* pressed, Handler handler, Vec2 position, float scale = 1);
    void ShowCurrentOpMenu(MenuMode mode);
    /// Brings everything that depends on the turn up to date; with `show` also the menu.
    void RefreshDDZGameMenuShow(bool show);
    void showMenuForTurn();
    /// Lays out the claims that the mask offers.
    void RefreshDapaiMenuItemShow(int mask);
    Node* winItem() const;
    /// The pair-discard button.
    void RefreshDaLiangZhangMenuItemShow(int mask);
    /// The back, dissolve, invite, settings and rules buttons.
    void RefreshDatingShezhiMenu();

    // Hints

    MJNetChairInfo* seatToAdvise() const;
    /// Marks the tiles whose discard leaves a ready hand ("tingpai").
    void CaculateTingPaiLayerInfo();
    /// Removes those marks.
    void ClearPrevTingPaiLayerInfo();
    void OnMJChairSelectPuke_Change_Show_Select_Self_Top_Valuex(int tile) override;
    /// Removes the cards of the waiting tiles.
    void ClearAllTingpai_SelectPuke_Left_CanHupai_Puke_Info_Tips();

    // Display: what stands on the table between animations

    /// Draws the whole table from the model; `create` is for the first time.
    void ReshowGameScenes(bool create);
    void InitShowActivePerson(bool create);
    void RefreshControlChairArrowShow();
    /// The compass.
    void ChangeCenterFangWeiShow();
    /// Starts the turn's countdown.
    void OnControlChairChange(int seconds);
    /// The wild tile ("laizi") in the corner.
    void RefreshShowLaiziPukeInfo();
    /// The tiles left in the wall.
    void RefreshDipaiCountInfo();
    void RefreshGamplayCountTextInfo();
    /// Hides the discard pointer.
    void Hide_Dapai_chupai_Tip_Show();
    /// The wait for a time-out ("chaoshi").
    void RefreshChaoshiDengDaiTipStr();
    /// Ends that wait.
    void ClearChaoshiDengdaoInfo();

    // Deal ("fapai")

    /// Plays the whole deal of the player's tiles.
    void OnGamePlayStartAnimate(TileIds tiles);
    engine::ActionPtr addStartBanner();
    /// Drops one batch of tiles into the hand and goes on to the next.
    void FaMajiang_Fapai_TempPo(int batch);
    engine::ActionPtr addWildReveal();
    /// Turns the dealt tiles face down while they are sorted.
    void FD_Fapai_Self_FuPai_Guizheng();
    /// Draws every hand and starts the first turn.
    void FD_FapaiAnimateEnd();
    void ClearPrevFapaiTempPukeMap() { mapFapaiTempPuke.clear(); }

    // Turns: draws and discards ("chupai", "dapai")

    /// The player draws from the wall ("dipai").
    void On_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self(
        const CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self& record);
    /// Somebody else does.
    void On_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other(
        const CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other& record);
    /// The draw of one tile.
    void On_System_Fapai(int chair, bool own, int tile);
    /// The player draws several tiles.
    void On_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_Self(const CMD_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_To_Self& record);
    void beginOwnDraw();
    /// The drawn tile has landed, in the own hand or in another.
    void FD_System_Fapai_End();
    void FD_Fapai_ToOther_End() { RefreshDDZGameMenuShow(false); }
    /// A discard, or the echo of the player's.
    void On_Common_ChuPai_Dapai_Action_Msg(const CMD_MJ_Common_ChuPai_Dapai_Action_Msg& record);
    /// Plays one discard; false when the chair is empty.
    bool RealyPlayChupaiDapai_Animate(int chair, int tile);
    /// The discard has landed: sorts the hand and moves the pointer.
    void FD_Dapai_Chupai_End(MJNetChairInfo& seat);
    /// Several tiles ("duozhang") are discarded at once.
    void On_Mul_DuoZhang_ChuPai_Dapai_Action_Msg(const CMD_MJ_Mul_DuoZhang_ChuPai_Dapai_Action_Msg& record);
    /// Plays the discard of several tiles, given in ascending order.
    void On_Client_Mul_Duozhang_Dapai_Chupai(MJNetChairInfo& seat, TileIds tiles);
    void FD_Mul_Duozhang_Dapai_Chupai_End(MJNetChairInfo& seat) { FD_Dapai_Chupai_End(seat); }
    void allowDiscard();
    /// The server corrects ("jiaodui") a hand.
    void OnReaded_InhandValue_Jiaodui_Msg(const CMD_MJ_GAME_PLAY_InHandPuke_List_And_Current_Chair_Jiaodui& record);
    void FD_Jiaodui_Puke(MJNetChairInfo& seat);
    void On_Client_Current_Chair_Change_Msg(const CMD_MJ_GAME_Client_Current_Chair_Change_Msg& record);
    void FD_Client_Current_Chair_Change_Msg_End() { RefreshDDZGameMenuShow(!bSelfDrawAnimating); }
    /// Rebuilds the hand's sprites.
    void AdjuestInHandMjPuke(MJNetChairInfo& seat) { seat.RegenerateInHandPukeLayer(this, false, 0); }
    /// Rebuilds the discards' sprites.
    void AdjuestChairOutsidePuke(MJNetChairInfo& seat) { seat.ReCreateAllOutsidePuke(this); }

    // Claims: pung ("peng"), chow ("eat"), kong ("gang"), flower ("buhua"), win ("hu") and pass ("guo")

    struct MeldStyle;
    void On_Client_PengPai_Action(const CMD_MJ_GAME_Client_PengPai_Action_Response& record);
    void On_Client_Eat_Action(const CMD_MJ_GAME_Client_Eat_Action_Response& record);
    void On_Client_GangPai_Action(const CMD_MJ_GAME_Client_Gang_Pai_Action_Response& record);
    /// A kong of winds.
    void On_Client_FengGang_Action(const CMD_MJ_GAME_Client_Feng_Gangi_Action_Response& record, TileIds tiles);
    void playMeld(const MeldStyle& style, const ClaimedDiscard& claim, TileIds tiles, int concealed = 0);
    void On_Client_Fapai_Need_BuHua_Action(const CMD_MJ_GAME_Fapai_Need_Buhua_Value_Action_Response& record);
    void On_Client_HuPai_Action(const CMD_MJ_GAME_Hupai_Success_Data_Response& record);
    void On_User_Guo_Action() {}
    void endRunOfThree(MJNetChairInfo& seat, bool showMenu);
    void FD_Peng_New_ValueEnd(MJNetChairInfo& seat) { endRunOfThree(seat, true); }
    void FD_Eat_Action_End(MJNetChairInfo& seat) { endRunOfThree(seat, false); }
    void FD_Gang_Action_End(MJNetChairInfo& seat) { seat.RecreateAllPukeLayers(this); }
    void FD_Buhua_Action_End(MJNetChairInfo& seat) { seat.RecreateAllPukeLayers(this); }
    void FD_Hupai_Action_End(int chair, int winningTile);

    // HandEnd

    /// The bird tiles ("zhuaniao") of a won hand, kept for their delayed reveal.
    struct FD_ZhuaNiao_Show_Data {
        std::vector<int> birds;
        std::map<int, int> hits;
    };
    /// Has the claims, the hand's end, the bird tiles and the result made ready while the hands are played, so that
    /// none of them holds up a frame when it comes.
    void prepareHandEnd();
    void On_GAME_End_Normal_Finish(const CMD_MJ_GAME_End_Normal_Finish& record);
    /// A drawn hand.
    void On_GAME_End_Liuhu_Exit(const CMD_MJ_GAME_End_Liuhu_Exit& record);
    engine::ActionPtr addResultDialog(const HandOutcome& outcome, HandResult result);
    void FD_Show_ZhuaNiao_Animate(const FD_ZhuaNiao_Show_Data& data);
    void FD_Show_End_Msg_Dlg(Node* dialog);
    /// Takes away what belongs to a running hand: claim menu, turn light, markers, auto-play and wild tile.
    void clearHandAids();
    void readyForNextHand();
    void OnMJ__Game_End_Msg_Dlg_Exit() override;
    void OnMJ__Game_End_Msg_Dlg_New_Game() override;
    void OnMJ__Game_End_Msg_Dlg_Back_ToManihall() override { RealLeaveWithText(""); }
    void OnMJ__Game_End_Msg_Dlg_CheckZJ(bool roomFinished) override;
    void OnMJ_JieSuan_Layer_Back_ToMainHall() override;
    void OnMj_JieSuan_Layer_Continue() override { readyForNextHand(); }
    /// Lists the results of a room that the service has closed.
    void showTimeOffLayer(const std::map<int, MJ_Game_Table_GameEnd_Zhanji_Detail_Info>& results, int kind);
    void timeOffAndPopScene() override { RealLeaveWithText(""); }

    // Chat

    struct BubblePlace {
        Vec2 position;
        bool pointsRight = false;
    };
    void OnMenuChat();
    void OnMsgChatSelResult(int kind, int id, const std::string& text) override;
    void OnGameServerResponseChatData(uint32_t userId, int kind, int id, const std::string& text);
    MJNetChairInfo* seatOfUser(uint32_t userId) const;
    BubblePlace GetChairGameChatPosAndType(const MJNetChairInfo& seat) const;
    void showBubble(const MJNetChairInfo& seat, const std::string& text);
    void sayPhrase(const MJNetChairInfo& seat, int id);
    void showEmoticon(const MJNetChairInfo& seat, int id);

    // Voice: voice ("yuyin") messages

    void startVoice();
    void stopVoiceEvents();
    void pumpVoiceEvents();
    void connectVoiceService();
    void checkVoiceService();
    bool isVoiceMuted() const;
    void On_Jingying_Guangbi_YuYin(int muted) override;
    void OnAndroidMediaRecordStopEvent(const std::string& path) override;
    /// False when there is no table to announce it to.
    bool announceRecording(const std::string& path, int32_t size);
    void OnRead_Yuyin_Send_To_Ohter_Finished_Msg(const NetWorkEventData& event) override;
    void OnYuyin_Server_Response_Error_Send(const std::string& text) override;
    void OnRead_Yuyin_FileBuf_End_Msg(const NetWorkEventData& event) override;
    void PlayServerReadedArmFile(const std::string& path) override;
    /// Shows for a while who is speaking.
    void SetVoiceSpr(uint32_t userId);
    /// For a few seconds at most, so that a message that gets lost does not take the music with it.
    void pauseMusicForVoice();
    /// Leaves the music paused while the player is recording.
    void FD_ResumBkGroundMusic();
    void onExit() override { FD_ResumBkGroundMusic(); }

    // The room and its connection. Times are wall-clock seconds, 0 for none.

    const std::string strServerIP;
    const int nServerPort;
    std::string strRoomNo;
    int nGameServiceID = 0;
    int nReconnectServiceID = 0;
    bool bConnected = false;
    int64_t nDisconnectSec = 0;  ///< The first loss of the link that no re-entry has followed yet.
    int64_t nLastReconnectSec = 0;
    int64_t nVoiceCheckSec = 0;  ///< The last try to reach the voice service.
    NetBtnPostDataStruct stBtnPostData;
    engine::WeakPtr<MJNetTableInfo> pNetTable;         ///< Null only once the scene is leaving.
    engine::WeakPtr<MJNetTableInfo> pPendingNetTable;  ///< The table that a re-entry is rebuilding.

    // The hand

    bool bDealing = false;
    bool bSelfDrawAnimating = false;
    bool bCanDachu = true;     ///< False between the player's discard and its echo.
    int nDachuPuke = 0;        ///< The tile of that discard.
    int nCanHupaiTipPuke = 0;  ///< The raised tile whose waiting tiles are shown.
    int64_t nTimeoutWaitStartSec = 0;
    int nTimeoutWaitSeconds = 0;
    std::map<uint32_t, int> mapTuoguanStatus;               ///< The users on auto-play.
    std::map<int, std::unique_ptr<Tile>> mapFapaiTempPuke;  ///< The tiles being dealt, by hand position.
    std::unique_ptr<Tile> pLaiziPuke;                       ///< The wild tile in the corner.
    engine::Warmup handEndWarmup_;

    // Children that live as long as the scene

    Node* const pRootNode;
    Compass compass_;
    TableClock* clock_ = nullptr;
    TurnCountdown* countdown_ = nullptr;
    VoiceInputLayer* talkOverlay_ = nullptr;
    engine::Label* pTextFangjianhao = nullptr;    ///< Room number.
    engine::Label* pTextJushuPlayed = nullptr;    ///< Hands played.
    engine::Label* pTextShengdePaishu = nullptr;  ///< Tiles left.
    engine::Label* pChaoshiTipLabel = nullptr;    ///< Time-out wait.
    Node* pBtnFanhui = nullptr;                   ///< Back.
    Node* pBtnJiesan = nullptr;                   ///< Dissolve.
    Node* pBtnShezhi = nullptr;                   ///< Settings.
    Node* pBtnGuize = nullptr;                    ///< Rules.
    Node* pBtnYaoqing = nullptr;                  ///< Invite.
    Node* pDachuPointer = nullptr;                ///< Bobs over the latest discard.
    Node* pZhuangjiaFlag = nullptr;               ///< Marks the dealer.
    Node* pTingPaiLayer = nullptr;                ///< The ready-hand markers.
    Node* pCanHupaiTipLayer = nullptr;            ///< The cards of the waiting tiles.
    std::map<int, CMJNetEmptyChairLayer*> mapEmptyChairLayer;

    // The menus. The mode shows a layer; the turn decides what shows inside it.

    Node *pReadyLayer = nullptr, *pReadyMenu = nullptr;
    Node *pDaLiangZhangLayer = nullptr, *pDaLiangZhangMenu = nullptr;  ///< Pair discard.
    Node *pActionMenuLayer = nullptr, *pActionMenu = nullptr;          ///< Claims.
    Node *pMenuItemGuo = nullptr, *pMenuItemChi = nullptr, *pMenuItemPeng = nullptr, *pMenuItemGang = nullptr;
    Node *pMenuItemTing = nullptr, *pMenuItemFengGang = nullptr, *pMenuItemQuanFengGang = nullptr;
    /// The win: plain, wild-flying, and by robbing a kong.
    Node *pMenuItemHu = nullptr, *pMenuItemJingFei = nullptr, *pMenuItemQiangGangHu = nullptr;
    Node* pTuoguanMenu = nullptr;  ///< Cancels auto-play.
    MJEatSelectLayer* pEatSelectLayer = nullptr;
    MJDaLiangZhangSelectLayer* pDaLiangZhangSelectLayer = nullptr;  ///< Null unless a pair choice is open.
};
