#include "account/DevuvMJManager.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "account/records/RoomLogonRecords.h"
#include "account/user/CUserInfoManager.h"
#include "app/ZJHGLobalData.h"
#include "net/CNetWorkOpUtils.h"
#include "net/PacketRoutes.h"

DevuvMJManager* DevuvMJManager::GetInstance() {
    static DevuvMJManager instance;
    return &instance;
}

DevuvMJManager::DevuvMJManager() {
    CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
}

void DevuvMJManager::EnsureConnectFindServer() {
    std::string host;
    int port = 0;
    ZJHUserInfoLogicManager::GetInstance()->Find_MaJiang_PrivateChang_Sevice_Ip_Port(host, port);
    connection_.ensureConnected(host, port);
}

bool DevuvMJManager::CheckServerReadHeadImgUrlByUserId(uint32_t userId) {
    return CNetWorkOpUtils::GetInstance()->Send(connection_.id(), CMD_MJ_Client_Query_HeadImgUrl{userId});
}

int DevuvMJManager::OnNetWorkEvent(const NetWorkEventData& event) {
    static constexpr PacketRoute<DevuvMJManager> kRoutes[] = {
        route<&DevuvMJManager::onLeftTable>(CMD_Jiumo_Left_Table::kCommand),
        route<&DevuvMJManager::onRoomCards>(),
        route<&DevuvMJManager::onHeadImageUrl>(CMD_MJ_GAME_User_HeadImgUrl::kCommand),
    };
    if (event.nServiceID != connection_.id()) return 1;
    if (event.nEventType == TCP_EVENT_LINK) logOn();
    if (event.nEventType == TCP_EVENT_READ) dispatchPacket(*this, kRoutes, event.command(), event.payload());
    return 1;
}

void DevuvMJManager::logOnTo(int connectionId) {
    const CLoginedUserInfo* user = CUserInfoManager::GetInstance()->GetLoginedUser();
    if (!user) return;
    CMD_Jiumo_Logon logon;
    logon.userId = user->getUserID();
    logon.password.assign(user->GetPassWord());
    logon.deviceId.assign(ZJHGLobalData::GetInstace()->GetDEviceID());
    CNetWorkOpUtils::GetInstance()->Send(connectionId, logon);
}

void DevuvMJManager::onRoomCards(const CMD_Jiumo_JifenPai_Change& change) {
    if (auto* user = CUserInfoManager::GetInstance()->loggedInUserWithId(change.userId)) {
        user->setJifenPai(change.roomCards);
    }
}

void DevuvMJManager::onHeadImageUrl(ByteView payload) {
    PayloadReader reader(payload);
    const auto head = reader.read<CMD_MJ_GAME_User_HeadImgUrl>();
    const std::string url = reader.readText(head.urlLength);
    if (reader.ok()) CUserInfoManager::GetInstance()->SetMJ_Readed_UserId_FaceHead_Img_Url(head.userId, url);
}
