#pragma once

#include "localserver/room/RoomService.h"
#include "room/chat/ChatRecords.h"

namespace localserver {

/// Relays what a seated person says to everybody at that table, the speaker included.
class ChatService {
public:
    explicit ChatService(Server& server);

private:
    void onText(Session& session, const CMD_MJ_Client_Chat_Text& request);
    void onPhrase(Session& session, const CMD_MJ_Client_Chat_Phrase& request);

    const RoomService& rooms_;
};

}  // namespace localserver
