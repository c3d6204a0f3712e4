/*
 * Relays texts and phrases to the sender's whole table, with the sender's id taken from the
 * session; a message from somebody without a room is dropped unanswered.
 */
#include "localserver/talk/ChatService.h"

#include "table/SceneRecords.h"

namespace localserver {

ChatService::ChatService(Server& server) : rooms_(server.service<RoomService>()) {
    server.on(Port::Room, this, &ChatService::onText);
    server.on(Port::Room, this, &ChatService::onPhrase);
}

void ChatService::onText(Session& session, const CMD_MJ_Client_Chat_Text& request) {
    CMD_MJ_GAME_Chat_Text relayed;
    relayed.sender = session.user().id;
    // The copy is limited to kMaxTextBytes, and the test for emptiness below looks at the copy,
    // which is what would be sent.
    relayed.text.assign(request.text.str(), request.kMaxTextBytes);
    const Room* room = rooms_.roomOf(relayed.sender);
    if (room && !relayed.text.str().empty()) room->broadcast(relayed);
}

void ChatService::onPhrase(Session& session, const CMD_MJ_Client_Chat_Phrase& request) {
    const Room* room = rooms_.roomOf(session.user().id);
    if (!room || (request.kind != chat_kind::kPhrase && request.kind != chat_kind::kEmoticon)) return;
    room->broadcast(CMD_MJ_GAME_Chat_Phrase{session.user().id, request.kind, request.id});
}

}  // namespace localserver
