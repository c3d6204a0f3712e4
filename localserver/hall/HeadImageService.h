#pragma once

#include "account/records/RoomLogonRecords.h"
#include "localserver/core/Server.h"

namespace localserver {

/// Keeps the address of each user's head image, and tells it to the user and to the others at a table.
class HeadImageService {
public:
    explicit HeadImageService(Server& server);

private:
    void onQuery(Session& session, const CMD_MJ_Client_Query_HeadImgUrl& query);

    Server& server_;
};

}  // namespace localserver
