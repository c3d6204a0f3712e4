#pragma once

#include <vector>

#include "localserver/room/RoomService.h"
#include "room/voice/VoiceRecords.h"

namespace localserver {

/// Collects a voice message from a seated person, and passes it whole to the announced receivers at that table.
class VoiceService {
public:
    explicit VoiceService(Server& server);

private:
    struct Upload {
        CMD_MJ_Yuyin_Announce announce;
        Bytes file;
    };
    using Uploads = std::vector<Upload>;

    void onAnnounce(Session& session, const CMD_MJ_Yuyin_Announce& announce);
    void onPiece(Session& session, ByteView payload);
    void onFileEnd(Session& session, const CMD_MJ_Yuyin_File_End& end);
    /// Null unless the session's own user has announced that message.
    Upload* uploadOf(const Session& session, const VoiceMessageId& message);
    void forget(VoiceMessageId message);
    void deliver(const Upload& upload, const Room& room);

    Server& server_;
    const RoomService& rooms_;
    std::map<uint32_t, Uploads> uploads_;  ///< By speaker, oldest first.
};

}  // namespace localserver
