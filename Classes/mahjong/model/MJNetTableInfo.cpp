// The table's state, rules and seats, and the records of entering and leaving.

#include "mahjong/model/MJNetTableInfo.h"

#include "account/DevuvMJManager.h"
#include "account/user/CUserInfoManager.h"

namespace {

/// Far more than any table has. Callers loop over the chair count, so a lying one must not be believed.
constexpr int kChairCountLimit = 16;

}  // namespace

// Sets up the anchors alone. The own chair and the real chair count arrive with SetEnterInitInfo;
// until then the count is kMaxChairs.
MJNetTableInfo::MJNetTableInfo(int roomIndex, int tableId) : m_RoomIndex(roomIndex), m_TableId(tableId) {
    InitTablePoses();
}

// Clears what belongs to one hand. The seats stay, as do the room's options and hand counts. With
// m_GamePlayerDataMap empty, fillPlayerData does nothing until chairs are entered there again.
void MJNetTableInfo::ClearPrevInfo() {
    m_BankUserChairID = 0;
    m_CurrentRealActionChairID = 0;
    m_GameStarted = false;
    m_LeftSystemDipaiCount = 0;
    m_SpecialHupaiGangTipMap.clear();
    m_GamePlayerDataMap.clear();
    for (const auto& [chair, seat] : m_ChairInfoMap) seat->ClearInfo();
}

void MJNetTableInfo::ClearAllData_On_Game_Not_Start() {
    if (!m_GameStarted) ClearPrevInfo();
    AdjuestAllChildLayerPosition_On_game_Start_End();
}

bool MJNetTableInfo::IsMJGameplayEnough_Count() const {
    // An unknown total of 0 does not count as finished. With a total of 8, the answer is false
    // after 7 hands and true after 8.
    return m_TotalGameplayCount > 0 && m_PlayedGameplayCount >= m_TotalGameplayCount;
}

// Rules

bool MJNetTableInfo::Check_Subgametype_Support_DaLiangZhang() const {
    return CheckIS_JiangXiMajiang() || GetMJ_SubGameType() == rule_set::kTwoTileDiscard;
}

bool MJNetTableInfo::Check_Tingpai_tishi_Show_Fanshu() const {
    // A range test on the rule set numbers: a rule set numbered between these two bounds is
    // included as well.
    return GetMJ_SubGameType() >= rule_set::kChaoshan && GetMJ_SubGameType() <= rule_set::kPushDown;
}

MJNetTableInfo::IntSet MJNetTableInfo::GetLaziNormalValueMap() const {
    // A wild kind set for the table takes precedence over the one the rule set implies. The result
    // has one key or none; the 1 stored with it carries no meaning.
    if (m_LaziNormalValue > 0) return {{m_LaziNormalValue, 1}};
    if (GetMJ_SubGameType() == rule_set::kRedDragonWild) return {{tiles::kRedDragon, 1}};
    return {};
}

// Seats

MJNetChairInfo* MJNetTableInfo::GetChairInfoById(int chair) const {
    const auto found = m_ChairInfoMap.find(chair);
    return found != m_ChairInfoMap.end() ? found->second.get() : nullptr;
}

MJNetChairInfo* MJNetTableInfo::GetChairInfoByUserId(uint32_t userId) const {
    for (const auto& [chair, seat] : m_ChairInfoMap) {
        if (seat->getUserID() == userId) return seat.get();
    }
    return nullptr;
}

int MJNetTableInfo::GetRealIndexByChairID(int chair) const {
    const MJNetChairInfo* seat = GetChairInfoById(chair);
    return seat ? seat->GetRealIndex() : screen_slot::kNone;
}

MJNetTableInfo::IntSet MJNetTableInfo::GetAllInisideOutside_ValueX_Map() const {
    IntSet seen;
    // merge moves over the keys that are not there yet, so a tile seen at several seats appears
    // once.
    for (const auto& [chair, seat] : m_ChairInfoMap) seen.merge(seat->GetAllInisideOutside_ValueX_Map());
    return seen;
}

void MJNetTableInfo::Change_Show_Out_Puke_Same_NormalValue_Puke(int tile) {
    for (const auto& [chair, seat] : m_ChairInfoMap) seat->Change_Show_Out_Puke_Same_NormalValue_Puke(tile);
}

void MJNetTableInfo::SetChairSelPukeChangeEventListner(MJNetChairSelectPukeChangeEventListner* listener) {
    // Kept for occupy, which gives it to seats made later; the loop covers those that exist.
    m_ChairSelPukeChangeEventListner = listener;
    for (const auto& [chair, seat] : m_ChairInfoMap) seat->SetMJNetChairSelectPukeChangeEventListner(listener);
}

MJNetChairInfo& MJNetTableInfo::occupy(int chair) {
    auto& seat = m_ChairInfoMap[chair];
    if (!seat) {
        seat = std::make_unique<MJNetChairInfo>(this, chair);
        seat->SetMJNetChairSelectPukeChangeEventListner(m_ChairSelPukeChangeEventListner);
    }
    // Repeated for an existing seat too, because its screen slot depends on the own chair, the
    // chair count and whether a hand is in play, and these can change between records.
    seat->InitPosInfo(m_UserSelfChairIndex, m_SitDownMaxChairCount, m_GameStarted);
    return *seat;
}

void MJNetTableInfo::setStatus(MJNetChairInfo& seat, uint8_t status) {
    seat.setUserStatus(status);
    if (auto* panel = panelOf(seat.GetChairID())) panel->RefreshReadyTipShow();
}

void MJNetTableInfo::fillPlayerData(const MJNetChairInfo& seat) {
    const auto found = m_GamePlayerDataMap.find(seat.GetChairID());
    // Needs an entry that was already made for the chair, and fills it once. If the chair changes
    // hands later, the entry keeps the first player.
    if (found == m_GamePlayerDataMap.end() || found->second.filled) return;
    found->second = {.chair = seat.GetChairID(),
                     .sex = seat.getSex(),
                     .nickname = seat.getNickName(),
                     .snapshotShort = seat.user().snapshotShort,
                     .snapshotWord = seat.user().snapshotWord,
                     .filled = true,
                     .userId = seat.getUserID()};
}

// Table and room records

void MJNetTableInfo::SetEnterInitInfo(const MJ_GameTable_EnterTableInfo& record) {
    // Has to come first, since it sets m_GameStarted to false and would undo the next line.
    ClearPrevInfo();
    m_GameStarted = record.gameStarted != 0;
    m_UserSelfChairIndex = m_EmptyChairBaseChairID = record.ownChair;
    // A count of -1 becomes 0 and a count of 200 becomes 16.
    m_SitDownMaxChairCount = std::clamp(record.chairCount, 0, kChairCountLimit);
    unconfirmedChairs_.clear();
    // Assumes that every seated player but the own one may have left. With chairs 0 to 3 taken and
    // the own chair 1, the list is 0, 2, 3; once user records name 0 and 3, dropAbsentPlayers
    // removes chair 2.
    for (const auto& [chair, seat] : m_ChairInfoMap) {
        if (chair != record.ownChair) unconfirmedChairs_.push_back(chair);
    }
    // Must follow the own chair and the chair count, from which occupy places the seat.
    occupy(record.ownChair);
    AdjuestAllChildLayerPosition_On_game_Start_End();
}

void MJNetTableInfo::OnReadUserItemInfo(const MJ_GameTable_USerItemInfo& record) {
    MJNetChairInfo& seat = occupy(record.chair);
    // Compared before the record is copied into the seat; afterwards the ids would always be equal
    // and a new player would never be noticed.
    const bool newUser = seat.getUserID() != record.userId;
    seat.SetReadedUserItemInfo(record);
    std::erase(unconfirmedChairs_, record.chair);
    // After the copy: filled from the empty seat, the snapshot of a player who comes late would name nobody.
    fillPlayerData(seat);
    // Comes before the panel refresh, so that a panel given a new user finds the seat's current
    // image address.
    lookUpHeadImage(seat);
    refreshPanel(seat, newUser);
    m_ChairUserIdMap[record.chair] = record.userId;
    m_ChairNickNameMap[record.chair] = seat.getNickName();
    CheckAllChairLayer_TouxiangShow();
}

/// While the link was down, hands may have been scored and the chair may have changed hands.
void MJNetTableInfo::refreshPanel(MJNetChairInfo& seat, bool newUser) {
    MJNetHouseChairLayer* panel = panelOf(seat.GetChairID());
    if (!panel) return;
    // A new user needs the whole panel set again. For the same user the score and the ready mark
    // are enough, and the mark is left as it is while the user is offline.
    if (newUser) return panel->SetChairInfo(&seat);
    panel->RefreshText(seat.GetDisplayMoney());
    if (seat.getCbStatus() != seat_status::kOffline) panel->RefreshReadyTipShow();
}

void MJNetTableInfo::lookUpHeadImage(MJNetChairInfo& seat) {
    CUserInfoManager* users = CUserInfoManager::GetInstance();
    // Even when unknown: a chair taken over while the link was down would show the last player's face at hand end.
    seat.SetHeadImgUrl(users->Get_Other_User_Face_Img_Url(seat.getUserID()));
    // The server is asked just for other users whose address is still unknown.
    if (seat.GetHeadImgUrl().empty() && seat.getUserID() != users->loggedInUserId()) {
        DevuvMJManager::GetInstance()->CheckServerReadHeadImgUrlByUserId(seat.getUserID());
    }
}

void MJNetTableInfo::dropAbsentPlayers() {
    // The list is emptied before the loop runs over its old contents, so a second call does
    // nothing. The user id of 0 is harmless because OnChairUserLeave goes by the chair alone.
    for (const int chair : std::exchange(unconfirmedChairs_, {})) OnChairUserLeave(chair, 0);
}

void MJNetTableInfo::OnChairUserLeave(int chair, uint32_t) {
    // After the server has closed the table, leave records are ignored and the seats remain.
    if (m_ServerTableExitJiesan || !m_ChairInfoMap.contains(chair)) return;
    // The panel was given a pointer to the seat, so it goes before the seat is destroyed. The
    // empty seats are refreshed last, as they depend on which chairs have no panel.
    removePanel(chair);
    m_ChairInfoMap.erase(chair);
    RefreshShowEmptySprite();
}

void MJNetTableInfo::OnChairUserStatus(int chair, uint32_t, uint8_t status) {
    // Goes by the chair alone; a status for an empty chair is ignored and creates no seat.
    if (MJNetChairInfo* seat = GetChairInfoById(chair)) setStatus(*seat, status);
}

void MJNetTableInfo::OnCreate_Table_Init_Paras_Response(
    const CMD_Jiumo_MJ_Room_Create_Basic_Paras_Info_Response& record) {
    // Replaces the options as a whole. The rule checks read the rule set from here on each call,
    // so they follow the new record at once.
    m_CreateParasInfo = record;
}

void MJNetTableInfo::DevuvRoomBasicInfo(int creatorUserId, const std::string&) {
    m_CreatorUserID = creatorUserId;
}

void MJNetTableInfo::SetReadedDevuvChangGamePlayCount(int total, int played) {
    m_TotalGameplayCount = total;
    m_PlayedGameplayCount = played;
}
