/*
 * Takes in voice messages piece by piece and passes complete ones on. An announcement opens an
 * upload, pieces are appended and acknowledged in order, and the end of the file triggers the
 * delivery. Open uploads are kept in uploads_ under the speaker's user id and disappear on
 * completion, on an error or when the speaker logs off.
 */
#include "localserver/talk/VoiceService.h"

namespace localserver {
namespace {

constexpr size_t kMaxUploadsPerSpeaker = 4;
constexpr const char* kDamaged = "语音发送失败,请重试";

void refuse(Session& session, const char* text) {
    CMD_MJ_Yuyin_Error error;
    error.text.assign(text);
    session.send(error);
}

// Repeats the upload's sequence towards a listener: start, pieces, end. A file of two and a half
// pieces goes out as two full ones and a half one.
void sendFile(Session& listener, const VoiceMessageId& message, ByteView file) {
    listener.send(CMD_MJ_Yuyin_Transfer_Start{message});
    for (int32_t offset = 0; offset < std::ssize(file); offset += kMaxVoicePieceSize) {
        const ByteView data = file.subspan(offset, std::min<size_t>(kMaxVoicePieceSize, file.size() - offset));
        listener.send(CMD_MJ_Yuyin_Piece::kCommand, VoicePiece{message, offset, data}.payload());
    }
    listener.send(CMD_MJ_Yuyin_File_End{message});
}

}  // namespace

VoiceService::VoiceService(Server& server) : server_(server), rooms_(server.service<RoomService>()) {
    server.on(Port::Voice, this, &VoiceService::onAnnounce);
    server.on(Port::Voice, CMD_MJ_Yuyin_Piece::kCommand, std::bind_front(&VoiceService::onPiece, this));
    server.on(Port::Voice, this, &VoiceService::onFileEnd);
    server.onLoggedOff(Port::Voice, [this](Session& session) { uploads_.erase(session.user().id); });
}

void VoiceService::onAnnounce(Session& session, const CMD_MJ_Yuyin_Announce& announce) {
    const uint32_t speaker = session.user().id;
    // The upload is stored under the session's user but forgotten under the message's sender, so
    // the two must be the same.
    if (announce.message.sender != speaker) return;
    if (!rooms_.roomOf(speaker)) return refuse(session, "你不在任何房间中");
    if (announce.fileSize < 1 || announce.fileSize > kMaxVoiceFileSize) return refuse(session, kDamaged);

    // A repeated announcement starts that message over. Dropping the old upload first also keeps
    // the repeat from pushing out another one below.
    forget(announce.message);
    Uploads& uploads = uploads_[speaker];
    // A fifth open upload displaces the oldest.
    if (uploads.size() == kMaxUploadsPerSpeaker) uploads.erase(uploads.begin());
    uploads.push_back({announce, {}});
    session.send(CMD_MJ_Yuyin_Transfer_Start{announce.message});
}

void VoiceService::onPiece(Session& session, ByteView payload) {
    const auto piece = VoicePiece::read(payload);
    Upload* upload = piece ? uploadOf(session, piece->message) : nullptr;
    if (!upload) return;

    const auto length = static_cast<int32_t>(piece->data.size());
    // Pieces must follow each other without gap or overlap. The length is compared with what is
    // still missing: with 4000 of 5000 bytes received, a piece of 1200 exceeds the remaining 1000
    // and ends the upload.
    if (piece->offset != std::ssize(upload->file) || length > upload->announce.fileSize - piece->offset) {
        forget(piece->message);
        return refuse(session, kDamaged);
    }
    upload->file.insert(upload->file.end(), piece->data.begin(), piece->data.end());
    session.send(CMD_MJ_Yuyin_Piece_Ack{.message = piece->message, .offset = piece->offset, .length = length});
}

void VoiceService::onFileEnd(Session& session, const CMD_MJ_Yuyin_File_End& end) {
    const Upload* upload = uploadOf(session, end.message);
    if (!upload) return;
    const Room* room = rooms_.roomOf(session.user().id);
    // The speaker may have left the table since the announcement, and then the message fails like
    // an incomplete one.
    if (room && std::ssize(upload->file) == upload->announce.fileSize) {
        deliver(*upload, *room);
        session.send(CMD_MJ_Yuyin_Delivered{end.message});
    } else {
        refuse(session, kDamaged);
    }
    // Comes last, because `upload` points into the list that this changes.
    forget(end.message);
}

// The pointer holds until the speaker's list next changes.
VoiceService::Upload* VoiceService::uploadOf(const Session& session, const VoiceMessageId& message) {
    for (Upload& upload : uploads_[session.user().id]) {
        if (upload.announce.message == message) return &upload;
    }
    return nullptr;
}

// Takes the id by value, so that it stays intact even if the caller's copy lies in an upload that
// is being erased.
void VoiceService::forget(VoiceMessageId message) {
    std::erase_if(uploads_[message.sender], [&](const Upload& upload) { return upload.announce.message == message; });
}

void VoiceService::deliver(const Upload& upload, const Room& room) {
    const CMD_MJ_Yuyin_Announce& announce = upload.announce;
    const auto receivers = firstItems(announce.receivers, announce.receiverCount);
    // Goes through the people at the table and uses the announced receivers as a filter, so an id
    // from outside the room gets nothing.
    room.forEachPerson([&](Session& atTable, int) {
        const uint32_t userId = atTable.user().id;
        if (userId == announce.message.sender || std::ranges::count(receivers, userId) == 0) return;
        // A receiver without a session on the voice port misses the message; the speaker is still
        // told that it was delivered.
        if (Session* listener = server_.sessionOf(userId, Port::Voice)) {
            sendFile(*listener, announce.message, upload.file);
        }
    });
}

}  // namespace localserver
