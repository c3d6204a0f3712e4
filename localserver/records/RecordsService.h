#pragma once

#include "lobby/records/HistoryRecords.h"
#include "localserver/core/Server.h"
#include "localserver/room/PlayLog.h"

namespace localserver {

/// Tells players of the rooms that they have played here, of those rooms' hands and of each hand's steps. The user
/// id in a query counts for nothing: the session's user is answered, and a room that was not theirs has no hands.
class RecordsService {
public:
    explicit RecordsService(Server& server);

private:
    void onRoomsQuery(Session& session, const CMD_Jiumo_Query_Zhanji_List&);
    void onHandsQuery(Session& session, const CMD_Jiumo_Query_PerJu_List& query);
    void onReplayQuery(Session& session, const CMD_Jiumo_Query_Huifang& query);
    /// The user's latest rooms, newest first.
    std::vector<const RoomLog*> roomsOf(const User& user) const;

    const PlayLog& log_;
};

}  // namespace localserver
