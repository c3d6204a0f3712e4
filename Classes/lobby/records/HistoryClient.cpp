#include "lobby/records/HistoryClient.h"

#include "account/DevuvMJManager.h"
#include "account/user/CUserInfoManager.h"
#include "net/CNetWorkOpUtils.h"

namespace {

int roomServiceId() {
    return DevuvMJManager::GetInstance()->GetCurDevuvGameSeviceID();
}

}  // namespace

int HistoryClient::OnNetWorkEvent(const NetWorkEventData& event) {
    if (event.nServiceID != roomServiceId()) return 1;
    if (event.nEventType == TCP_EVENT_LINK) OnTCPLinkEvent();
    if (event.nEventType == TCP_EVENT_READ) OnTCPReadEvent(event);
    if (event.nEventType == TCP_EVENT_SHUT) OnTCPCloseEvent();
    return 1;
}

void HistoryClient::connect() {
    DevuvMJManager::GetInstance()->EnsureConnectFindServer();
    CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
}

uint32_t HistoryClient::ownUserId() {
    return CUserInfoManager::GetInstance()->loggedInUserId();
}

void HistoryClient::send(CMD_Command command, ByteView payload) {
    CNetWorkOpUtils::GetInstance()->SendData(roomServiceId(), command, payload);
}
