// The course of the game (main 77).

#include "app/ServerText.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "engine/platform/Format.h"
#include "mahjong/model/MJNetGamePlayLogic.h"
#include "net/PacketRoutes.h"
#include "room/chat/ChatRecords.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"
#include "table/TurnCountdown.h"

using engine::format;

namespace {

using Scene = SMaJiangGameLayer;
using OtherDraw = CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other;

/// What a move ends, besides starting its own animation.
enum Ends : unsigned {
    kNothing = 0,
    kWait = 1,     ///< The wait for a slow player.
    kPointer = 2,  ///< The pointer over the latest discard.
    kMarkers = 4,  ///< The ready-hand markers.
};

// One row of the table in showModelChange: the route that plays a record, and the Ends bits to act
// on once its handler has returned.
struct Move {
    PacketRoute<Scene> show;
    unsigned ends;
};

}  // namespace

// The scene's own routes are tried first. A command that none of them takes goes to the working
// table, and on to showModelChange if the table accepts it. A handler in this table therefore has
// to update the model itself where that is needed, as onDeal does.
void SMaJiangGameLayer::OnGamePlayLogicInfo(const NetWorkEventData& event) {
    if (!workingTable()) return;
    // Whatever the game says counts as its answer to the player's last action.
    stBtnPostData.ResetData();

    // These the scene reads itself, or hands to a table of its own choice.
    static constexpr PacketRoute<Scene> kRoutes[] = {
        route<&Scene::onDeal>(),
        route<&Scene::OnGameSceneEndDataEvent>(CMD_MJ_GAME_Scene_End::kCommand),
        route<&Scene::onRefreshUserInfo>(MJ_GameTable_USerItemInfo::kRefreshCommand),
        route<&Scene::onChatText>(),
        route<&Scene::onChatPhrase>(),
        route<&Scene::onServerTip>(CMD_MJ_GAME_Server_Tip::kCommand),
        route<&Scene::onCountdown>(),
        route<&Scene::onWindKong>(CMD_MJ_GAME_Client_Feng_Gangi_Action_Response::kCommand),
        route<&Scene::onFlower>(),
        route<&Scene::onClaimWarning>(),
        route<&Scene::onAutoPlay>(),
        route<&Scene::onVoteStatus>(),
        route<&Scene::closeVote>(CMD_MJ_GAME_Jiesan_Vote_End),
        route<&Scene::onVoteRefused>(),
    };
    if (dispatchPacket(*this, kRoutes, event.command(), event.payload())) return;
    // The buy-in record counts only on the way in; at the table the scores come as a list.
    if (event.command() == CMD_MJ_GAME_Mairu_Left_JifenPai::kCommand) return;
    // The model reads the record before anything is animated, so the handlers behind
    // showModelChange find the hands already changed. A record that the table refuses moves
    // nothing on the screen.
    if (workingTable()->readGamePlayRecord(event.nSubCmd, event.payload())) {
        showModelChange(event.command(), event.payload());
    }
}

/// For a record that the model has accepted. One that is not listed has nothing to show.
void SMaJiangGameLayer::showModelChange(CMD_Command command, ByteView payload) {
    static constexpr Move kMoves[] = {
        {route<&Scene::On_Common_ChuPai_Dapai_Action_Msg>(), kWait | kPointer | kMarkers},
        {route<&Scene::On_Mul_DuoZhang_ChuPai_Dapai_Action_Msg>(), kWait | kPointer | kMarkers},
        {route<&Scene::OnReaded_InhandValue_Jiaodui_Msg>(), kNothing},
        {route<&Scene::On_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self>(), kWait},
        {route<&Scene::On_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other>(), kWait},
        {route<&Scene::On_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other>(OtherDraw::kSeveralCommand), kWait},
        {route<&Scene::On_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_Self>(), kWait},
        {route<&Scene::RefreshDipaiCountInfo>(MJ_GAME_MJ_Left_System_Dipai_Count_Info::kCommand), kNothing},
        {route<&Scene::On_User_Guo_Action>(CMD_MJ_GAME_User_Guo_Action::kCommand), kWait},
        {route<&Scene::On_Client_Current_Chair_Change_Msg>(), kWait},
        {route<&Scene::On_Client_PengPai_Action>(), kWait | kPointer},
        {route<&Scene::On_Client_GangPai_Action>(), kWait | kPointer},
        {route<&Scene::On_Client_Eat_Action>(), kWait | kPointer},
        {route<&Scene::On_Client_HuPai_Action>(), kWait | kPointer},
        {route<&Scene::On_GAME_End_Normal_Finish>(), kWait | kPointer},
        {route<&Scene::On_GAME_End_Liuhu_Exit>(), kWait | kPointer},
        {route<&Scene::ClearChaoshiDengdaoInfo>(CMD_MJ_GAME_End_ZhuaNiao_Response_Msg1::kCommand), kNothing},
    };
    // The lookup goes by command and stops at the first match, so a second row with the same
    // command would never run. Two commands may share a handler through two rows, as the two draws
    // of another player do.
    const Move* move = std::ranges::find(kMoves, command, [](const Move& known) { return known.show.command; });
    if (move == std::end(kMoves)) return;
    move->show.handle(*this, payload);
    // The bits are tested one by one: a discard carries 1 | 2 | 4 = 7 and ends all three, a claim
    // carries 3 and leaves the markers, a draw carries 1 and ends the wait alone.
    if (move->ends & kWait) ClearChaoshiDengdaoInfo();
    // Coming after the handler does not cost a new discard its pointer: the handler has only
    // queued the animation, and FD_Dapai_Chupai_End shows the pointer in a later step, after the
    // flight.
    if (move->ends & kPointer) Hide_Dapai_chupai_Tip_Show();
    if (move->ends & kMarkers) ClearPrevTingPaiLayerInfo();
}

void SMaJiangGameLayer::onDeal(const MJ_GAME_PLAY_GameStart& record) {
    ClearChaoshiDengdaoInfo();
    MJNetTableInfo* table = MJNetGamePlayLogic::GetInstance()->FindNetTable(record.roomIndex, record.tableId, false);
    if (table) table->OnGamePlayStartMsg(record);
    // The record names its table by room and id, and that may be one still being built. Its model
    // takes the deal, but nothing is animated over the table on screen;
    // OnGameTableAllEnterBasicInfoReaded shows it once the entry is complete.
    if (table != pNetTable) return;

    countdown_->clear();
    OnGamePlayStartAnimate(firstItems(record.tiles, record.tileCount));
    SetTimerProgress();
    Hide_Dapai_chupai_Tip_Show();
}

void SMaJiangGameLayer::onCountdown(const CMD_MJ_GAME_Control_Chair_Countdown& record) {
    OnControlChairChange(record.seconds);
    ClearChaoshiDengdaoInfo();
}

// Takes the raw payload because a list of items follows the fixed head. This command never reaches
// kMoves, so the handler itself does what kWait | kPointer would do there.
void SMaJiangGameLayer::onWindKong(ByteView payload) {
    const auto record = readListRecord<CMD_MJ_GAME_Client_Feng_Gangi_Action_Response>(payload);
    if (!record) return;
    On_Client_FengGang_Action(record->head, record->items);
    Hide_Dapai_chupai_Tip_Show();
    ClearChaoshiDengdaoInfo();
}

void SMaJiangGameLayer::onFlower(const CMD_MJ_GAME_Fapai_Need_Buhua_Value_Action_Response& record) {
    On_Client_Fapai_Need_BuHua_Action(record);
    ClearChaoshiDengdaoInfo();
}

// ---- Chat and notices

void SMaJiangGameLayer::onChatText(const CMD_MJ_GAME_Chat_Text& record) {
    OnGameServerResponseChatData(record.sender, chat_kind::kTyped, 0, record.text.str());
}

void SMaJiangGameLayer::onChatPhrase(const CMD_MJ_GAME_Chat_Phrase& record) {
    OnGameServerResponseChatData(record.sender, record.kind, record.id, "");
}

void SMaJiangGameLayer::onServerTip(ByteView payload) {
    PayloadReader reader(payload);
    // The head is read first, as the argument of readText, because its length says how much text
    // follows. One check of ok() afterwards covers both reads, so a payload that is cut short
    // shows no tip.
    const std::string text = reader.readText(reader.read<CMD_MJ_GAME_Server_Tip>().length);
    if (reader.ok()) ShowTipTextDlgAuto2(GetDisplayTTFString(text), {VisibleRect::center().x, 200}, 1.5);
}

void SMaJiangGameLayer::onClaimWarning(const CMD_MJ_GAME_PengGang_Lock_Tip& record) {
    if (record.chair != pNetTable->GetUserSelfChairIndex()) return;
    // Both texts hold a single %d, so the one argument fits either of them.
    ShowTipTextDlgAuto2(format(record.barred ? "你已经被碰杠%d次,已经被封胡" : "你已经被碰杠%d次", record.claims),
                        {640, 250}, 3);
}

// ---- Auto-play

void SMaJiangGameLayer::onAutoPlay(const CMD_MJ_GAME_Tuoguan_Status& record) {
    if (record.on) {
        mapTuoguanStatus[record.userId] = record.on;
    } else {
        // The entry is erased rather than set to false because RefreshShowTouguanedStatus asks
        // only whether the user is in the map. A stored false would keep the button up.
        mapTuoguanStatus.erase(record.userId);
    }
    RefreshShowTouguanedStatus();
}

void SMaJiangGameLayer::RefreshShowTouguanedStatus() {
    pTuoguanMenu->setVisible(isHandInPlay() && mapTuoguanStatus.contains(ownUserId()));
    if (isHandInPlay()) RefreshDDZGameMenuShow(false);
}

// ---- The dissolve vote

void SMaJiangGameLayer::onVoteStatus(const VoteStatus& vote) {
    // The present moment as the arrival time makes the elapsed time zero, so a vote just announced
    // opens with all of its secondsLeft.
    CheckPopShengQingJiesanRoom(vote, ZJHGLobalData::GetTickCountSec());
}

/// For a vote that began while the entry screen was still up.
void SMaJiangGameLayer::reopenRunningVote() {
    const VoteStatus& vote = pNetTable->m_ShenqingJiesanStatus;
    const int64_t arrivedAt = pNetTable->m_ShenqingJiesanReadTime;
    const int64_t elapsed = ZJHGLobalData::GetTickCountSec() - arrivedAt;
    // With 60 seconds left on arrival at second 1000, the dialog opens at 1020 with 60 - 20 = 40
    // to go, and at 1060 it no longer opens. An arrival time of 0 means that there is no vote to
    // reopen.
    if (arrivedAt > 0 && vote.secondsLeft > 0 && vote.secondsLeft > elapsed) {
        CheckPopShengQingJiesanRoom(vote, arrivedAt);
    }
}

void SMaJiangGameLayer::CheckPopShengQingJiesanRoom(const VoteStatus& vote, int64_t arrivedAt) {
    std::map<int, int> answers;
    for (int chair = 0; chair < kMaxChairs; ++chair) answers[chair] = vote.answers[chair];
    // A dialog that is already up takes the new answers and stays. Building another would put two
    // under one tag, and closeVote removes by that tag.
    if (auto* open = dynamic_cast<ShenqingJiesan_Room_Self_Layer*>(childByTag(table_tag::kDissolveVote))) {
        open->SetNewChairIdTongyiMap(answers);
        return;
    }

    std::map<int, std::string> nicknames;
    for (const MJNetChairInfo* seat : seats()) nicknames[seat->GetChairID()] = seat->getNickName();
    // The asker may have no seat here any more. The dialog opens all the same, with an empty name
    // and chair -1.
    const MJNetChairInfo* asker = pNetTable->GetChairInfoByUserId(vote.askerUserId);
    const int64_t secondsLeft = vote.secondsLeft - (ZJHGLobalData::GetTickCountSec() - arrivedAt);
    auto* dialog = ShenqingJiesan_Room_Self_Layer::create(
        nicknames, pNetTable->GetUserSelfChairIndex(), answers, vote.askerUserId, asker ? asker->getNickName() : "",
        vote.totalSeconds, static_cast<int>(secondsLeft), asker ? asker->GetChairID() : -1);
    dialog->SetLisnter(this);
    addPopUp(dialog, table_z::kDissolve, table_tag::kDissolveVote);
}

void SMaJiangGameLayer::onVoteRefused(const CMD_MJ_GAME_Jiesan_Refused& record) {
    // One refusal ends the vote. The dialog goes before the seat is looked up, so it closes even
    // if the user is not found; the notice then carries no name.
    closeVote();
    const MJNetChairInfo* seat = pNetTable->GetChairInfoByUserId(record.userId);
    showCentreTip(format("用户:%s拒绝解散房间", seat ? seat->getNickName().c_str() : ""), 1.5);
}

void SMaJiangGameLayer::closeVote() {
    removeChildByTag(table_tag::kDissolveVote);
}
