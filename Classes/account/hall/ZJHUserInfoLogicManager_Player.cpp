// Main 54: notices, the player's details, balances and rewards.

#include <optional>

#include "account/DownloadFileInfoManager.h"
#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/JNIDataHelper.h"
#include "app/ZJHGLobalData.h"
#include "engine/platform/Clock.h"
#include "net/PacketRoutes.h"

namespace {

using Hall = ZJHUserInfoLogicManager;

/// Main 54 is handled only while there is one.
CLoginedUserInfo& player() {
    // There is no null check here. The login test in OnMainHallGameInfo makes this valid for the
    // handlers it dispatches to, and a caller from anywhere else would need a test of its own.
    return *CUserInfoManager::GetInstance()->GetLoginedUser();
}

bool isPlayer(uint32_t userId) {
    return userId == player().getUserID();
}

/// A notice whose text length is 0 or less has no text, and is stored all the same.
std::string readOptionalText(PayloadReader& reader, int32_t length) {
    return reader.readText(std::max(length, 0));
}

/// A message-centre or task item.
std::optional<MessageContentData> readListItem(ByteView payload) {
    // Both lists share this layout: a fixed item, then the extra text whose length the item gives.
    // A payload that ends too early yields nullopt, so no half-read item reaches a list.
    PayloadReader reader(payload);
    const auto item = reader.read<HallListItem>();
    const std::string extra = readOptionalText(reader, item.extraLength);
    if (!reader.ok()) return std::nullopt;
    return MessageContentData{item.id, item.first, item.second, item.title.str(), item.text.str(), extra, item.flag};
}

// Packs three numbers into one decimal: 2024, 3, 5 becomes 20240305, and 9, 7, 30 becomes 90730.
// The second and third must stay below 100, or they would run into the digits before them.
int32_t asDigitPairs(int first, int second, int third) {
    return first * 10'000 + second * 100 + third;
}

}  // namespace

// Routes with a ByteView handler name their command because the parameter type cannot supply it.
// These handlers read the payload themselves, mostly for a text or list of varying length.
void ZJHUserInfoLogicManager::OnMainHallGameInfo(const NetWorkEventData& event) {
    static constexpr PacketRoute<Hall> kRoutes[] = {
        route<&Hall::SetReadedGongGaoXinxi>(ZJH_MainHall_GongGaoXini::kCommand),
        route<&Hall::SetReadedMessageContentData>(ZJH_MainHall_MessageCenter_Data::kCommand),
        route<&Hall::onMessagesEnd>(CMD_MainHall_MessagesEnd::kCommand),
        route<&Hall::SetReadedGameTaskItemCenterData>(ZJH_MainHall_GameTaskItemCenter_Data::kCommand),
        route<&Hall::onTasksEnd>(CMD_MainHall_TasksEnd::kCommand),
        route<&Hall::SetClientTipWordShowData>(CMD_MainHall_ClientTipWord::kCommand),
        route<&Hall::onMoreGameTip>(),
        route<&Hall::onNewestUpdateUrl>(),
        route<&Hall::onUserDetails>(),
        route<&Hall::onHeadImageUrl>(CMD_MainHall_UserHeadImgUrl::kCommand),
        route<&Hall::onUserAddress>(),
        route<&Hall::onPromoterState>(),
        route<&Hall::onDeviceUuid>(),
        route<&Hall::onPropertyCounts>(),
        route<&Hall::onDiamonds>(),
        route<&Hall::onMoney>(),
        route<&Hall::onWealth>(),
        route<&Hall::onRoomCards>(),
        route<&Hall::onCardCounter>(),
        route<&Hall::onGiftPack>(),
        route<&Hall::onSubsidyInfo>(),
        route<&Hall::onSubsidyPaid>(),
        route<&Hall::onSubsidyRefused>(CMD_MainHall_PochanBuzhuFailed::kCommand),
        route<&Hall::onSignInCalendar>(CMD_MainHall_SignCalendar::kCommand),
        route<&Hall::onSevenDaySignIn>(),
    };
    // This test must come before the dispatch, since many handlers use player() without asking.
    // Without a logged-in user the packet is dropped, notices included.
    if (!CUserInfoManager::GetInstance()->GetLoginedUser()) return;
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

// Notices. Of two with one id, the first stays.

void ZJHUserInfoLogicManager::SetReadedGongGaoXinxi(ByteView payload) {
    PayloadReader reader(payload);
    const auto head = reader.read<ZJH_MainHall_GongGaoXini>();
    const std::string content = readOptionalText(reader, head.contentLength);
    if (reader.ok()) SetNewReadedGongGao(head.id, head.kind, head.first, head.title.str(), content);
}

void ZJHUserInfoLogicManager::SetNewReadedGongGao(uint32_t id, int32_t kind, int32_t first, const std::string& title,
                                                  const std::string& content) {
    // The stored record has first before kind, the reverse of the parameters. Both are int32_t, so
    // the compiler would not notice a mix-up.
    announcements_.insert({id, {id, first, kind, title, content}});
}

// The map is sorted by id, so its last entry is the notice with the highest id, whatever order
// they arrived in. The pointer leads into the map, and is null while there are no notices.
const GongGaoXini* ZJHUserInfoLogicManager::GetLastIDGongGao() const {
    return announcements_.empty() ? nullptr : &announcements_.rbegin()->second;
}

void ZJHUserInfoLogicManager::SetReadedMessageContentData(ByteView payload) {
    if (const auto item = readListItem(payload)) {
        // second is passed ahead of first, as the parameter list wants it. Both have the same
        // type, so swapping them would still compile and would quietly exchange the two values.
        SetNewReadedMessageContentData(item->id, item->second, item->first, item->flag, item->title, item->text,
                                       item->extra);
    }
}

void ZJHUserInfoLogicManager::SetNewReadedMessageContentData(uint32_t id, int32_t second, int32_t first, int32_t flag,
                                                             const std::string& title, const std::string& text,
                                                             const std::string& extra) {
    // Here first and second go back to the order that the item type keeps.
    messages_.store({id, first, second, title, text, extra, flag});
}

void ZJHUserInfoLogicManager::SetReadedGameTaskItemCenterData(ByteView payload) {
    if (const auto item = readListItem(payload)) {
        // The same crossed order as for messages: second goes ahead of first, and the setter turns
        // them round again.
        SetNewReadedGameTaskItemCenterData(item->id, item->second, item->first, item->flag, item->title, item->text,
                                           item->extra);
    }
}

void ZJHUserInfoLogicManager::SetNewReadedGameTaskItemCenterData(uint32_t id, int32_t second, int32_t first,
                                                                 int32_t flag, const std::string& title,
                                                                 const std::string& text, const std::string& extra) {
    tasks_.store({id, first, second, title, text, extra, flag});
}

void ZJHUserInfoLogicManager::SetClientTipWordShowData(ByteView payload) {
    PayloadReader reader(payload);
    // The inner read runs first and moves the reader past the fixed part, so the text is taken
    // from right behind it.
    const std::string text = reader.readText(reader.read<CMD_MainHall_ClientTipWord>().textLength);
    // An incomplete packet leaves the earlier tip in place. A complete one replaces it, even if it
    // has not been fetched yet.
    if (reader.ok()) clientTipWord_ = text;
}

// The tip is stored before the notice goes out, because the notice carries no data and a listener
// has to fetch the tip from here.
void ZJHUserInfoLogicManager::onMoreGameTip(const CMD_MainHall_MoreGameTip& tip) {
    moreGameTip_ = {true, tip.first, tip.second, tip.third, tip.text.str()};
    listeners_.notify(&Listener::OnUserMoreGameShowTipData);
}

// The player

void ZJHUserInfoLogicManager::onUserDetails(const ZJH_MainHall_UserCenter_DetailInfoData& details) {
    cardCounter_ = {true, details.cardCounter, details.counts};
    CUserInfoManager::GetInstance()->OnReadedMainHallUserCenterDetailInfoData(details);
    // propertyCounts_ describes the logged-in player alone, so the details of somebody else must
    // not overwrite it.
    if (isPlayer(details.userId)) propertyCounts_ = details.counts;
    listeners_.notify(&Listener::OnUserCenterDetailInfoGet);
}

// Handles the picture address of any player. The avatar is changed only for the logged-in one, but
// the address is saved and the download checked for whichever user the record names.
void ZJHUserInfoLogicManager::onHeadImageUrl(ByteView payload) {
    PayloadReader reader(payload);
    const auto head = reader.read<CMD_MainHall_UserHeadImgUrl>();
    const std::string url = reader.readText(head.urlLength);
    if (!reader.ok()) return;
    // Another player's record would otherwise put that player's face on the player's own avatar.
    if (isPlayer(head.userId)) {
        player().SetSex(head.sex);
        player().setHeadImage(url);
    }
    DownloadFileInfoManager* downloads = DownloadFileInfoManager::GetInstance();
    // The address is saved under the id from the record, along with the local file name that the
    // download manager derives from it, before the download is checked.
    CUserInfoManager::GetInstance()->SaveUserHeadImgUrl(head.userId, url, downloads->GetUrlSavedFilename(url));
    downloads->CheckDownloadImgFile(url, static_cast<int>(player().getUserID()));
}

// An unknown user gives an empty string, not an error. The result is a copy, so it stays valid
// when the map changes.
std::string ZJHUserInfoLogicManager::GetServerResponsedIPByUser(uint32_t userId) const {
    return userAddresses_.contains(userId) ? userAddresses_.at(userId) : "";
}

// The state goes into the global data, and the notice has no arguments, so all four values must be
// written before the listeners are called.
void ZJHUserInfoLogicManager::onPromoterState(const CMD_MainHall_TuiguangYuanState& state) {
    ZJHGLobalData* config = ZJHGLobalData::GetInstace();
    config->m_bound_tuiguangyuan_id = state.boundPromoterId;
    config->m_tuiguangyuan_need_input = state.needInput;
    config->m_show_shangcheng = state.showShop;
    config->m_tuiguangyuan_para = state.parameter;
    listeners_.notify(&Listener::On_Server_Response_TuiguanYuuan_Need_Input_Data);
}

// Answers an issued id with a report on the device. The report carries the id that the device
// holds, which is the issued one only if none had been saved before.
void ZJHUserInfoLogicManager::onDeviceUuid(const CMD_MainHall_FangShuaUUID& issued) {
    // A device keeps the first id that it was ever given.
    std::string uuid = JNIDataHelper::Get_Saved_FangShua_UUID_Str();
    if (uuid.empty()) {
        uuid = issued.uuid.str();
        JNIDataHelper::SaveSaveFangShuaUUID(uuid);
    }
    // The clock is read once for both fields, so the date and the time belong to the same moment
    // even around midnight.
    const std::tm now = engine::Clock::local();
    CMD_MainHall_FangShuaDeviceInfo report;
    report.userId = player().getUserID();
    report.imsi.assign(ZJHGLobalData::GetInstace()->GetDeviceIMSI());
    report.deviceId.assign(ZJHGLobalData::GetInstace()->GetDEviceID());
    report.uuid.assign(uuid);
    // tm_year counts from 1900 and tm_mon from 0. 5 March 2024 arrives as 124, 2 and 5, and the
    // two corrections turn it into 20240305.
    report.date = asDigitPairs(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    report.time = asDigitPairs(now.tm_hour, now.tm_min, now.tm_sec);
    send(report);
}

// Balances

void ZJHUserInfoLogicManager::onPropertyCounts(const CMD_MainHall_PropertyCounts& balance) {
    // Balances in this group name their user, and those for another id are ignored. The counts are
    // replaced as a whole, which is also what lets HasReadedPropertyCount succeed.
    if (isPlayer(balance.userId)) propertyCounts_ = balance.counts;
}

void ZJHUserInfoLogicManager::onDiamonds(const CMD_MainHall_DiamondCount& balance) {
    if (isPlayer(balance.userId)) player().setDiamondCount(balance.diamonds);
}

void ZJHUserInfoLogicManager::onMoney(const CMD_MainHall_MoneyCount& balance) {
    if (isPlayer(balance.userId)) player().SetMoney(balance.money);
}

void ZJHUserInfoLogicManager::onWealth(const CMD_MainHall_WealthInfo& balance) {
    if (!isPlayer(balance.userId)) return;
    player().SetMoney(balance.money);
    player().setDiamondCount(balance.diamonds);
    player().SetDuihuanQuanCount(balance.exchangeTickets);
}

// Unlike the other balances in this group, this one also tells the listeners. The count is set
// first, so they can read the new value from the player.
void ZJHUserInfoLogicManager::onRoomCards(const CMD_MainHall_JifenPaiCount& balance) {
    if (!isPlayer(balance.userId)) return;
    player().setJifenPai(balance.roomCards);
    listeners_.notify(&Listener::On_Refresh_User_JifenPai_Count);
}

void ZJHUserInfoLogicManager::onCardCounter(const CMD_MainHall_VipJipaiQiPurseCount& counter) {
    cardCounter_ = {true, counter.first, counter.second};
    listeners_.notify(&Listener::OnUserVipJipaiQiPurseCountAddtionData);
}

// Rewards

void ZJHUserInfoLogicManager::onGiftPack(const CMD_MainHall_SuijiLibao& gift) {
    // An id seen for the first time creates its pack here. A known id has its words overwritten by
    // the new packet, so a bought mark set by OnPurseFinish lasts only until the next packet for
    // that pack.
    auto& words = giftPacks_[gift.words[SuijiLibaoData::kId]].words;
    std::ranges::copy(gift.words, words.begin());
    // This has to follow the copy, which would otherwise undo it. If 5 arrives at index 6 and 9 at
    // index 7, the pack holds 9 at index 6 and 5 at index 7.
    std::swap(words[6], words[7]);  // The pack keeps these two the other way round.
    OnLibaoDataChangeEvent();
}

// Both ways in which a pack changes end here: a packet from the server and a finished purchase.
// The event names no pack, so listeners have to look the packs up again.
void ZJHUserInfoLogicManager::OnLibaoDataChangeEvent() {
    listeners_.notify(&Listener::OnUserInfoLogicManager_LibaoDataChangeEvent);
}

void ZJHUserInfoLogicManager::onSubsidyInfo(const CMD_MainHall_PochanBuzhuInfo& subsidy) {
    player().SetPochanBuzhuData(subsidy.usedToday, subsidy.allowedToday);
}

// Money and the day's counts are updated before the notice, which itself passes on only the amount
// paid. No user id is compared, so the payment goes to whoever is logged in.
void ZJHUserInfoLogicManager::onSubsidyPaid(const CMD_MainHall_PochanBuzhuPaid& subsidy) {
    player().SetMoney(subsidy.money);
    player().SetPochanBuzhuData(subsidy.usedToday, subsidy.allowedToday);
    listeners_.notify(&Listener::OnGetPochanpuzhu, subsidy.amount);
}

void ZJHUserInfoLogicManager::onSubsidyRefused(ByteView payload) {
    const auto refusal = PayloadReader(payload).read<CMD_MainHall_PochanBuzhuFailed>();
    listeners_.notify(&Listener::OnGetPochanpuzhuFailed, refusal.reason);
}

void ZJHUserInfoLogicManager::onSignInCalendar(ByteView payload) {
    PayloadReader reader(payload);
    const auto calendar = reader.read<CMD_MainHall_SignCalendar>();
    // The days follow the fixed part, and dayCount says how many there are.
    std::vector<int32_t> days = reader.readList<int32_t>(calendar.dayCount);
    // One more four-byte field follows the list. Its value is not used, but it must be there: with
    // 3 days the list takes 12 bytes and 4 more have to follow, or the packet is dropped.
    reader.take(sizeof(int32_t));
    if (!reader.ok()) return;
    // Nothing is stored before the whole packet has been read, so a short one leaves the earlier
    // calendar as it was.
    signInCalendar_.year = calendar.year;
    signInCalendar_.month = calendar.month;
    signInCalendar_.day = calendar.day;
    signInCalendar_.ResetSignedDayList(std::move(days));
    signInCalendar_.present = true;
    listeners_.notify(&Listener::OnUserQDSigned_Data_Cur_Year_Month_Day_Info_Response);
}

// The user id is passed on without a comparison here, and the listeners are told in either case.
void ZJHUserInfoLogicManager::onSevenDaySignIn(const CMD_MainHall_QitianSign& signIn) {
    CUserInfoManager::GetInstance()->OnServerSignedInfo(signIn.userId, signIn.first, signIn.second);
    listeners_.notify(&Listener::OnUser_Qitian_Sign_Response);
}
