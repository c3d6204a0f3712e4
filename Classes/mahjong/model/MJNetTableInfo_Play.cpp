// What each game-play record does to the table.

#include "app/ZJHGLobalData.h"
#include "mahjong/model/MJNetTableInfo.h"

namespace {

using TileIds = MJNetTableInfo::TileIds;

// Copies the values, so the list may outlive the record that the span points into.
TileIds listOf(std::span<const int32_t> tiles) {
    return {tiles.begin(), tiles.end()};
}

/// Drops the empty slots, which hold 0 or less.
TileIds filledSlots(std::span<const int32_t> slots) {
    TileIds tiles = listOf(slots);
    // The order of the remaining tiles is kept: 11, 0, 25, -1 becomes 11, 25.
    std::erase_if(tiles, [](int tile) { return tile <= 0; });
    return tiles;
}

// Only the keys carry meaning; the value is 1 for each. Repeated members fall together, so 3, 3, 5
// gives the keys 3 and 5.
MJNetTableInfo::IntSet setOf(const std::vector<int>& members) {
    MJNetTableInfo::IntSet set;
    for (int member : members) set[member] = 1;
    return set;
}

}  // namespace

// Sets only the number of tiles, for hands whose tiles are not known. As in the methods below, a
// chair without a seat is passed over silently.
void MJNetTableInfo::setHandSize(int chair, int size) {
    if (MJNetChairInfo* seat = GetChairInfoById(chair)) seat->SetInHandPukeCount(size);
}

// Replaces the hand with the tiles given. Empty slots are not dropped here, so the caller has to
// cut the list to its count first.
void MJNetTableInfo::setHand(int chair, std::span<const int32_t> tiles) {
    if (MJNetChairInfo* seat = GetChairInfoById(chair)) seat->ResetInHandPukeValueList(listOf(tiles));
}

// The chair whose turn it is and the chair the arrow points to are kept apart, as records give
// them separately. All three values are set together so that they come from the same record.
void MJNetTableInfo::setTurn(int turnChair, int arrowChair, int actionMask) {
    m_CurrentRealActionChairID = turnChair;
    m_DisplayCurrentActionChairId = arrowChair;
    m_CurrentUserCanActionInt = actionMask;
}

void MJNetTableInfo::setOffer(const TileOffer& offer) {
    m_CurrentActionFromChairID = offer.fromChair;
    m_CurrentActionType = offer.kind;
    m_CurrentActionValuex = offer.tile;
}

// The start of a hand, and coming back into one

void MJNetTableInfo::OnGamePlayStartMsg(const MJ_GAME_PLAY_GameStart& record) {
    // Comes first so that it can clear only what the last hand left, and nothing that is set
    // below.
    ClearPrevInfo();
    // Must be set before the seats are placed at the end of this method, since their positions
    // depend on it.
    m_GameStarted = true;
    m_BankUserChairID = record.dealerChair;
    m_LaziNormalValue = record.wildKind;
    setTurn(record.turnChair, record.arrowChair, record.actionMask);
    m_ZhuaNiaoValueList.clear();
    m_ZhuaNiaoHitValueMap.clear();
    m_ActiveGamePlayChairMap.clear();

    // A lying player count would have a snapshot made for each of up to two thousand million chairs.
    for (int chair = 0; chair < std::min(record.playerCount, kMaxChairs); ++chair) {
        // Chairs count up from 0, so three players make chairs 0, 1 and 2 active, even if one of
        // them has no seat here yet.
        m_ActiveGamePlayChairMap[chair] = 1;
        m_GamePlayerDataMap[chair].chair = chair;
        if (MJNetChairInfo* seat = GetChairInfoById(chair)) {
            fillPlayerData(*seat);
            seat->SetInHandPukeCount(record.handSizes[chair]);
            setStatus(*seat, seat_status::kPlaying);
        }
    }
    // The record brings tiles for this player alone. The loop has given every seat a bare count,
    // and here the player's own seat gets its real tiles.
    setHand(m_UserSelfChairIndex, firstItems(record.tiles, record.tileCount));
    AdjuestAllChildLayerPosition_On_game_Start_End();
    CheckAllChairLayer_TouxiangShow();
}

// Only keeps the record; its turn, offer and hands are applied when the end marker comes. A second
// scene record before that replaces the first.
void MJNetTableInfo::OnReadedGameSceneInfo(const MJ_GAME_PLAY_S_StatusPlay_GameScene& record) {
    ClearPrevInfo();
    m_GameStarted = true;
    m_GameSceneInfo = record;
}

void MJNetTableInfo::OnGameSceneEndDataEvent() {
    // An end marker is ignored when no scene record is waiting, or when the hand has ended in the
    // meantime.
    if (!m_GameStarted || !m_GameSceneInfo) return;
    // Used once: a repeated end marker would set back the hands to what they were before the moves since.
    const auto snapshot = *std::exchange(m_GameSceneInfo, std::nullopt);
    m_BankUserChairID = snapshot.dealerChair;
    m_LaziNormalValue = snapshot.wildKind;
    setTurn(snapshot.turnChair, snapshot.arrowChair, snapshot.actionMask);
    setOffer(snapshot.offer);
    // Goes over all chairs, since setHandSize skips the empty ones. The player's own tiles follow
    // afterwards, so that they are not overwritten by a bare count.
    for (int chair = 0; chair < kMaxChairs; ++chair) setHandSize(chair, snapshot.handSizes[chair]);
    setHand(m_UserSelfChairIndex, firstItems(snapshot.tiles, snapshot.tileCount));
}

// Discards, melds and groups go to the seat as soon as they are read. They do not wait for the end
// marker as the scene record does.
void MJNetTableInfo::SetReadedChairID_Outside_ValueList(int chair, const TileIds& tiles) {
    if (MJNetChairInfo* seat = GetChairInfoById(chair)) seat->SetReadedChairID_Outside_ValueList(tiles);
}

void MJNetTableInfo::SetReadedChairID_Inside_ValueList(int chair,
                                                       const std::vector<MJ_Game_InsideOnShouPukeData>& melds) {
    if (MJNetChairInfo* seat = GetChairInfoById(chair)) seat->SetReadedChairID_Inside_ValueList(melds);
}

void MJNetTableInfo::SetReadedChairID_Per_FengGang_Info(int chair, const MJInsideOnShouPukeData& group) {
    if (MJNetChairInfo* seat = GetChairInfoById(chair)) seat->SetReadedChairID_PerFengGang_Info(group);
}

void MJNetTableInfo::SetReadedChairID_PerBuhuaPai_Info(int chair, const MJInsideOnShouPukeData& group) {
    if (MJNetChairInfo* seat = GetChairInfoById(chair)) seat->SetReadedChairID_BuhuaPai_Info(group);
}

// Turns, draws and discards

void MJNetTableInfo::OnReaded_Current_Chair_Change_Msg(const CMD_MJ_GAME_Client_Current_Chair_Change_Msg& record) {
    // The turn and the offer are replaced together, so the actions allowed never stand beside the
    // offer of an earlier turn.
    setTurn(record.turnChair, record.arrowChair, record.actionMask);
    setOffer(record.offer);
}

void MJNetTableInfo::On_MJ_Common_ChuPai_Dapai_Action_Msg(const CMD_MJ_Common_ChuPai_Dapai_Action_Msg& record) {
    // Takes only the size of the hand after the discard. It is a total and not a difference, so
    // reading the same record twice does no harm.
    setHandSize(record.chair, record.handSize);
}

void MJNetTableInfo::On_MJ_Mul_DuoZhang_ChuPai_Dapai_Action_Msg(
    const CMD_MJ_Mul_DuoZhang_ChuPai_Dapai_Action_Msg& record) {
    setHandSize(record.chair, record.handSize);
}

void MJNetTableInfo::OnReaded_InhandValue_Jiaodui_Msg(
    const CMD_MJ_GAME_PLAY_InHandPuke_List_And_Current_Chair_Jiaodui& record) {
    // Replaces the hand of the chair named in the record, which is not assumed to be the player's
    // own.
    setHand(record.chair, firstItems(record.tiles, record.tileCount));
}

void MJNetTableInfo::OnReaded_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self(
    const CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Self& record) {
    // The drawn tile is known here and is passed on itself, while the draw of another player
    // brings only a hand size.
    if (MJNetChairInfo* seat = GetChairInfoById(record.chair)) seat->Add_Dipai_System_Puke_Value(record.tile);
}

void MJNetTableInfo::OnReaded_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other(
    const CMD_MJ_GAME_PLAY_Xitong_Fapai_Dipai_To_User_Data_Info_Other& record) {
    if (MJNetChairInfo* seat = GetChairInfoById(record.chair)) {
        seat->SetInHandPukeCount(record.handSize);
        // Set after one drawn tile and after several alike, because both commands lead here.
        seat->SetHasNeedDachuMJPuke(true);
    }
}

void MJNetTableInfo::OnReaded_MJ_GAME_PLAY_Xitong_Fapai_DuozhangPai_To_Self(int chair, const TileIds& tiles) {
    // Unused slots are dropped first, so 12, 0, 13 adds two tiles and no tile 0.
    if (MJNetChairInfo* seat = GetChairInfoById(chair)) seat->Add_Dipai_System_Puke_Value_List(filledSlots(tiles));
}

void MJNetTableInfo::Set_Readed_Left_System_Dipai_Count_Info(const MJ_GAME_MJ_Left_System_Dipai_Count_Info& record) {
    // Taken from the record as it stands; the draws above do not count it down.
    m_LeftSystemDipaiCount = record.tilesLeft;
}

// The end of a hand

void MJNetTableInfo::OnReaded_HuPai_Action_Msg(const CMD_MJ_GAME_Hupai_Success_Data_Response& record) {
    if (MJNetChairInfo* seat = GetChairInfoById(record.chair)) {
        // The list is cut to its count first and cleared of empty slots second. With a count of 3,
        // the slots 21, 0, 22, 23 give 21 and 22.
        seat->SetHupaiInfo(record.winKind, record.reserved1, record.winningTile,
                           filledSlots(firstItems(record.tiles, record.tileCount)));
    }
}

// Clears the flag, so a scene end marker that comes later is ignored. The seats change only their
// status here; their tiles are not touched.
void MJNetTableInfo::endHand() {
    m_GameStarted = false;
    for (const auto& [chair, seat] : m_ChairInfoMap) seat->setUserStatus(seat_status::kHandOver);
}

void MJNetTableInfo::Set_Readed_ZhuaNiao_Msg(const CMD_MJ_GAME_End_ZhuaNiao_Response_Msg1& record) {
    // The birds stay a list, with their order and repeats, while the hits become a set that is
    // only asked whether it holds a tile. Both stay until the next hand starts.
    m_ZhuaNiaoValueList = filledSlots(record.birds);
    m_ZhuaNiaoHitValueMap = setOf(filledSlots(record.hits));
}

void MJNetTableInfo::Set_Readed_Game_End_ZongChengji_Data(
    const std::vector<MJ_GAME_Per_User_ZongChengji_Data>& totals) {
    // Cleared first so that a player missing from the new list does not keep an old total. If a
    // user comes twice, the later entry stays.
    m_ZongChengjiDataMap.clear();
    for (const auto& player : totals) m_ZongChengjiDataMap[player.userId] = player;
}

void MJNetTableInfo::On_GAME_Event_Game_End_All_User_Special_Hupai_Gane_Tip_Info_Start() {
    // Has to come before the summaries of a hand, which only add to the map or replace an entry;
    // without it, those of the last hand would remain.
    m_SpecialHupaiGangTipMap.clear();
}

void MJNetTableInfo::On_Game_End_Per_User_Special_Hupai_Gane_Tip_Detail_Mingxi_Info(
    const MJ_GAME_End_Per_User_Special_Hupai_Gane_Tip_Detail_Mingxi_Info& record, std::string text) {
    // A second summary with the same key replaces the first.
    m_SpecialHupaiGangTipMap[record.key] = {record.kongs, std::move(text)};
}

// The room

void MJNetTableInfo::On_Room_Guize_Beishu_Tip_Info_start() {
    m_GuizeTipList.clear();
    m_BeishuTipList.clear();
    // Stays false until the end marker, which tells a list still being filled from a finished one.
    m_GuizeBeishuTipEnd = false;
}

void MJNetTableInfo::On_Room_Guize_Beishu_Tip_Info_Detail(int key, std::string text) {
    // Any key other than kRuleLine lands in the second list, so an unknown key is kept and not
    // dropped. Lines stay in the order they came.
    auto& lines = key == CMD_MJ_GAME_Guize_Beishu_Tip_Detail::kRuleLine ? m_GuizeTipList : m_BeishuTipList;
    lines.push_back(std::move(text));
}

void MJNetTableInfo::On_Room_Guize_Beishu_Tip_Info_End() {
    m_GuizeBeishuTipEnd = true;
}

void MJNetTableInfo::Set_Readed_Support_Hupai_Fangshi_List(const std::vector<int>& methods) {
    // Replaces the whole set, so an empty list leaves no method supported.
    m_SupportHupaiFangShiMap = setOf(methods);
}

void MJNetTableInfo::OnReadUserIdMoney(uint32_t userId, int score) {
    // Does not stop at the first match, so each seat with this user id gets the score. An unknown
    // user changes no seat.
    for (const auto& [chair, seat] : m_ChairInfoMap) {
        if (seat->getUserID() == userId) seat->setUserMoney(score);
    }
    // Must follow the loop, because the panels take their text from the seats.
    RefreshText();
}

void MJNetTableInfo::OnReadedPer_User_Mairu_Left_JifenPai_Info_Detail_Data(
    const CMD_MJ_GAME_Mairu_Left_JifenPai& record) {
    // Kept by user id even if the user has no seat here. The score then goes the same way as any
    // other, to the seat and on to its panel.
    m_MairuLeftJifenPaiInfoMap[record.user.userId] = record.user;
    OnReadUserIdMoney(record.user.userId, record.user.score);
}

void MJNetTableInfo::Set_Readed_Shenqing_Jiesan_Room_All_Info_Status_Response(
    const MJ_GAME_PLAY_Shenqing_Jiesan_Room_All_Info_Status_Response& record) {
    // The time of reading is kept beside the status, so that the seconds passed since then can be
    // worked out. Each new status replaces both.
    m_ShenqingJiesanReadTime = ZJHGLobalData::GetTickCountSec();
    m_ShenqingJiesanStatus = record;
}
