// Readers and requests that no screen uses at present.

#include <utility>

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/JNIDataHelper.h"
#include "app/TDInvFileUtils.h"

namespace {

constexpr int kPurchaseKindGiftPack = 33;

// The map is walked in rising id order, so the result is the matching pack with the lowest id, or
// null if none matches. It points into the map, which lets OnLibaoDataChangeEvent's callers and
// others change a pack in place.
template <class Wanted>
SuijiLibaoData* firstPack(std::map<int32_t, SuijiLibaoData>& packs, Wanted wanted) {
    for (auto& [id, pack] : packs) {
        if (wanted(pack.words)) return &pack;
    }
    return nullptr;
}

// Stages 2 and 3 share one offer. Any other value outside 0 to 3, negative ones included, falls to
// the last: stage 1 gives 1003 and 1, stage 7 gives 35 and 3.
std::pair<int, int> offerAtStage(int stage) {
    switch (stage) {
        case 0: return {35, 1};
        case 1: return {1003, 1};
        case 2:
        case 3: return {35, 2};
        default: return {35, 3};
    }
}

}  // namespace

const GongGaoXini* ZJHUserInfoLogicManager::GetGongaoById(uint32_t id) const {
    return announcements_.contains(id) ? &announcements_.at(id) : nullptr;
}

// The two maps are added to, not cleared. A caller that passes the same maps again after an item's
// flag has changed would find that item in both, so it should start with empty ones.
void ZJHUserInfoLogicManager::ItemList::copyByFlag(ItemsById& flagged, ItemsById& unflagged) const {
    for (const auto& [id, item] : items) (item.flag != 0 ? flagged : unflagged)[id] = item;
}

void ZJHUserInfoLogicManager::GetMessageCenterData(ItemsById& flagged, ItemsById& unflagged) const {
    messages_.copyByFlag(flagged, unflagged);
}

void ZJHUserInfoLogicManager::GetGameTaskItemData(ItemsById& flagged, ItemsById& unflagged) const {
    tasks_.copyByFlag(flagged, unflagged);
}

// complete is only ever set to true here, so the caller has to start it at false. A complete list
// is not requested again, and with ask false the call merely looks.
void ZJHUserInfoLogicManager::refreshList(const ItemList& list, CMD_Command query, bool& complete, bool ask) {
    if (list.complete) {
        complete = true;
    } else if (ask) {
        // The connection is seen to before the query is sent, since the query needs it.
        EnsureConnectFindMainHallServer();
        send(query);
    }
}

void ZJHUserInfoLogicManager::RefreshGetMessageData(bool& complete, bool ask) {
    refreshList(messages_, kQueryMessageList, complete, ask);
}

void ZJHUserInfoLogicManager::RefreshGetGameTaskItemData(bool& complete, bool ask) {
    refreshList(tasks_, kQueryTaskList, complete, ask);
}

void ZJHUserInfoLogicManager::CheckReadServerNewestUpdateURL() {
    if (newestUpdateUrl_.empty()) send(kQueryNewestUpdateUrl);
}

void ZJHUserInfoLogicManager::CheckNeedFangShuaSendData() {
    const CLoginedUserInfo* player = CUserInfoManager::GetInstance()->GetLoginedUser();
    // The order of the two tests matters. Without a player the exchange is not reached and the
    // flag stays clear, so a call after login can still send the query. Once it has been set,
    // further calls return here.
    if (!player || std::exchange(deviceCheckStarted_, true)) return;
    send(CMD_MainHall_FangShuaQuery{player->getUserID(), !JNIDataHelper::Get_Saved_FangShua_UUID_Str().empty()});
}

// Hands the tip out once: a second call gives an empty string until another tip has arrived.
std::string ZJHUserInfoLogicManager::GetAndClearClientTipWord() {
    return std::exchange(clientTipWord_, "");
}

// False means either that no counts have arrived yet or that the index is out of range. In both
// cases count keeps its old value.
bool ZJHUserInfoLogicManager::HasReadedPropertyCount(int index, int& count) const {
    if (!propertyCounts_ || index < 0 || index >= std::ssize(*propertyCounts_)) return false;
    count = (*propertyCounts_)[index];
    return true;
}

SuijiLibaoData* ZJHUserInfoLogicManager::GetLibaoDataByID(int32_t id) {
    return giftPacks_.contains(id) ? &giftPacks_.at(id) : nullptr;
}

SuijiLibaoData* ZJHUserInfoLogicManager::GetFirstSuijiLibaoData() {
    return firstPack(giftPacks_, [](const auto& words) { return words[SuijiLibaoData::kBought] == 0; });
}

// A pack not yet shown goes before all others, and only if there is none does the second search
// look for one with uses left. If pack 1 was shown and has used 1 of 3, and pack 2 was not shown,
// the result is pack 2.
SuijiLibaoData* ZJHUserInfoLogicManager::GetActiveSuijiLibaoData() {
    using Pack = SuijiLibaoData;
    if (Pack* fresh = firstPack(giftPacks_, [](const auto& words) { return words[Pack::kShown] == 0; })) return fresh;
    return firstPack(giftPacks_, [](const auto& words) { return words[Pack::kLimit] > words[Pack::kUsed]; });
}

// A purchase of another kind, or for an unknown pack, is ignored. The mark is set before the
// event, so listeners that call GetFirstSuijiLibaoData no longer get this pack.
void ZJHUserInfoLogicManager::OnPurseFinish(int kind, int32_t id) {
    SuijiLibaoData* pack = GetLibaoDataByID(id);
    if (kind != kPurchaseKindGiftPack || !pack) return;
    pack->words[SuijiLibaoData::kBought] = 1;
    OnLibaoDataChangeEvent();
}

// A file that cannot be loaded counts as stage 0, which gives 35 and 1. The stage is returned as
// read, even when it lies beyond the known ones.
int ZJHUserInfoLogicManager::getUserPurchase(int& first, int& second) const {
    const int stage = TDInvFileUtils::loadRecord<int32_t>("userpurchase.dat").value_or(0);
    std::tie(first, second) = offerAtStage(stage);
    return stage;
}

void ZJHUserInfoLogicManager::Notify_applicationDidEnterBackground() {
    listeners_.notify(&Listener::Notify_Event_applicationDidEnterBackground);
}

void ZJHUserInfoLogicManager::Notify_applicationWillEnterForeground() {
    listeners_.notify(&Listener::Notify_Event_applicationWillEnterForeground);
}
