#include "account/hall/ZJHUserInfoLogicManager.h"

#include "account/LogonMessages.h"
#include "account/user/CUserInfoManager.h"
#include "app/ZJHGLobalData.h"
#include "net/CNetWorkOpUtils.h"
#include "net/PacketRoutes.h"

using Hall = ZJHUserInfoLogicManager;

ZJHUserInfoLogicManager* ZJHUserInfoLogicManager::GetInstance() {
    // Never destroyed: screens that die as the process ends still unregister from it.
    static auto* instance = new ZJHUserInfoLogicManager;
    return instance;
}

ZJHUserInfoLogicManager::ZJHUserInfoLogicManager() {
    CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
    InitLoadServerAddressIPPortInfo();
    connection_.changeTo(loginServerConnection());
}

std::map<ZJHUserInfoLogicManager::Listener*, int> ZJHUserInfoLogicManager::GetCommonEventSinkMap() {
    std::map<Listener*, int> copy;
    listeners_.notify([&copy](Listener& listener) { copy[&listener] = 1; });
    return copy;
}

void ZJHUserInfoLogicManager::EnsureConnectFindMainHallServer() {
    ZJHGLobalData* config = ZJHGLobalData::GetInstace();
    connection_.ensureConnected(config->GetLoginServerIp(), config->GetLoginServerPort());
}

bool ZJHUserInfoLogicManager::isLinkUp() const {
    return !linkLost_ && CNetWorkOpUtils::GetInstance()->IsTCPSOcketStatusConnected(connection_.id());
}

bool ZJHUserInfoLogicManager::send(CMD_Command command, ByteView payload) {
    return CNetWorkOpUtils::GetInstance()->SendData(connection_.id(), command, payload);
}

int ZJHUserInfoLogicManager::OnNetWorkEvent(const NetWorkEventData& event) {
    if (event.nServiceID != connection_.id()) return 0;
    linkLost_ = event.nEventType == TCP_EVENT_SHUT;
    if (event.nEventType == TCP_EVENT_LINK) OnTCPLinkEvent();
    if (event.nEventType == TCP_EVENT_READ) OnTCPReadEvent(event);
    relays_.notify(&INetWorkEventSink::OnNetWorkEvent, event);
    return 1;
}

void ZJHUserInfoLogicManager::OnTCPLinkEvent() {
    // Only a confirmed logon is replayed: the store keeps the user's record past a logout, and the next login would
    // otherwise log that user on again.
    CUserInfoManager* users = CUserInfoManager::GetInstance();
    const CLoginedUserInfo* user = users->GetLoginedUser();
    if (!user || !users->IsUserLoginedMainHallSucccessded()) return;
    send(makeAccountLogon(user->getUserID(), user->getUserName(), user->GetPassWord()));
}

void ZJHUserInfoLogicManager::OnTCPReadEvent(const NetWorkEventData& event) {
    switch (event.nMainCmd) {
        case kMainLogon: return OnMainHallLoginInfo(event);
        case kMainHallInfo: return OnMainHallGameInfo(event);
        case kMainHallChat: return OnGameChatFriend(event);
        case kMainHallTrade: return OnShoppingTrade(event);
        case kMainHallRanking: return OnMainHallPaiHangBangData(event);
        default: return;
    }
}

void ZJHUserInfoLogicManager::OnMainHallLoginInfo(const NetWorkEventData& event) {
    static constexpr PacketRoute<Hall> kRoutes[] = {
        route<&Hall::onLogonAccepted>(CMD_GP_LogonSuccessNotify::kCommand),
        route<&Hall::onCloseRequest>(CMD_GP_CloseConnection::kCommand),
        route<&Hall::onUser>(),
        route<&Hall::onAddress>(),
        route<&Hall::SaveServerAddressIPPortInfo>(CMD_GP_ServerAddressEnd::kCommand),
        route<&Hall::onLoginTypes>(),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void ZJHUserInfoLogicManager::onLogonAccepted() {
    logonAccepted_ = true;
    listeners_.notify(&Listener::OnMainhallLoginInSuccessEvent);
}

void ZJHUserInfoLogicManager::onCloseRequest() {
    CNetWorkOpUtils::GetInstance()->CloseSocket(connection_.id());
}

void ZJHUserInfoLogicManager::onUser(const CMD_DDZ_MainHall_LogonSuccess& reply) {
    CUserInfoManager::GetInstance()->onMainHallServerLoginUserBasicInfo(reply);
}

void ZJHUserInfoLogicManager::onAddress(const CMD_GP_ServerAddressItem& item) {
    AddServerIDAddrssInfo(item.serverId, "", item.address.str(), item.port);
}

void ZJHUserInfoLogicManager::onLoginTypes(const CMD_GP_LoginTypeInfo& info) {
    storeLoginTypes(info, CUserInfoManager::GetInstance()->loggedInUserId());
}
