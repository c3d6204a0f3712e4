/*
 * Connects a pop-up to the hall's network events: `listen` registers it with the hall manager,
 * `OnNetWorkEvent` sorts what arrives into the link, read and close hooks, and the destructor
 * unregisters it.
 */
#include "lobby/HallEventSink.h"

#include "account/hall/ZJHUserInfoLogicManager.h"

void HallEventSink::listen() {
    ZJHUserInfoLogicManager::GetInstance()->EnsureConnectFindMainHallServer();
    ZJHUserInfoLogicManager::GetInstance()->RegeistNetWorkEventSink(this);
}

void HallEventSink::stopListening() {
    ZJHUserInfoLogicManager::GetInstance()->UnRegeistNetWorkEventSink(this);
}

int HallEventSink::OnNetWorkEvent(const NetWorkEventData& event) {
    // The ID is asked for at each event, so a connection that has been replaced is followed.
    if (event.nServiceID != ZJHUserInfoLogicManager::GetInstance()->GetCurrentActiveGameHallTCPID()) return 0;
    if (event.nEventType == TCP_EVENT_LINK) OnTCPLinkEvent();
    if (event.nEventType == TCP_EVENT_READ) OnTCPReadEvent(event);
    if (event.nEventType == TCP_EVENT_SHUT) OnTCPCloseEvent();
    return 1;
}
