#pragma once

#include <list>

#include "localserver/room/Room.h"
#include "room/RoomServiceRecords.h"

namespace localserver {

/// Opens rooms, finds them by number or player, and hands each request to the sender's room. Who is asking is
/// settled by the session alone: the user ids and chairs inside the requests are not looked at.
class RoomService {
public:
    explicit RoomService(Server& server);

    /// Null when that person sits nowhere. The room may be gone after the server's next turn.
    const Room* roomOf(uint32_t userId) const;
    const PlayLog& log() const { return log_; }

private:
    using SeatedHandler = std::function<void(Room&, int chair, ByteView)>;

    /// Routes a command that only a seated person can send.
    void onSeated(CMD_Command command, SeatedHandler handler);
    void routeRoomRequests();
    void routeMoves();

    void onCreate(Session& session, const CMD_Jiumo_Create_Room& request);
    void onJoin(Session& session, const CMD_Jiumo_Join_Room& request);
    void onQuery(Session& session, const CMD_Jiumo_Query_Table& request);
    void onRestart(Session& session, const CMD_Jiumo_Restart_Request& request);

    Room* findRoomOf(const User& user);
    /// A player who asks for a room has done with one that is finished.
    Room* unfinishedRoomOf(const User& user);
    Room* findByNumber(const std::string& number);
    std::string freeNumber();

    Server& server_;
    PlayLog log_;
    std::list<Room> rooms_;
    uint16_t lastTableId_ = 0;
};

}  // namespace localserver
