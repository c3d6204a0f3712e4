/*
 * Ties the history screens to the shared network singletons: events of the room service go to the
 * link, read and close hooks, and queries leave under the same service id.
 */
#include "lobby/records/HistoryClient.h"

#include "account/DevuvMJManager.h"
#include "account/user/CUserInfoManager.h"
#include "net/CNetWorkOpUtils.h"

int HistoryClient::OnNetWorkEvent(const NetWorkEventData& event) {
    // The service id is asked for anew at each event; whatever belongs to another service is
    // dropped.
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

int HistoryClient::roomServiceId() {
    return DevuvMJManager::GetInstance()->GetCurDevuvGameSeviceID();
}

uint32_t HistoryClient::ownUserId() {
    return CUserInfoManager::GetInstance()->loggedInUserId();
}

bool HistoryClient::send(CMD_Command command, ByteView payload) {
    return CNetWorkOpUtils::GetInstance()->SendData(roomServiceId(), command, payload);
}
