/*
 * Takes voice messages from the recorder to the server and from the server to the player. A
 * recording that is marked for sending is queued when it stops, and `NetEventMsgLoop` hands it to
 * the listeners. While sending, each receipt for a piece calls for the next one, until an end
 * record closes the message. While receiving, a start names the file, pieces fill it, and the end
 * plays or deletes it. `lockRecordStop` covers the marks and the queue of stopped recordings.
 */
#include "room/voice/VideoInputManger.h"

#include <utility>

#include "app/BackGroundSoundUtils.h"
#include "app/JNIDataHelper.h"
#include "app/TDInvFileUtils.h"
#include "net/CNetWorkOpUtils.h"

using Listener = AndroidVidoEventLisnter;

VideoInputManger* VideoInputManger::GetInstance() {
    static auto* instance = new VideoInputManger;  // Never destroyed: a Java thread may report while the process ends.
    return instance;
}

// ---- Handing a recording over

void VideoInputManger::AddNeedSendServerFileName(const std::string& path) {
    // The mark has to be set before the recording stops, since a stop notice for an unmarked path
    // is dropped.
    const std::lock_guard guard(lockRecordStop);
    mapNeedSendFiles.insert(path);
}

void VideoInputManger::OnAndroidMediaRecordStopEvent(const std::string& path) {
    // The notice may come on another thread, so it is only queued here; the listeners hear of it
    // from `NetEventMsgLoop`.
    const std::lock_guard guard(lockRecordStop);
    // The mark goes with the first notice, so that a repeated one does not send the message twice.
    if (mapNeedSendFiles.erase(path)) listStopQueue.push_back(path);
}

void VideoInputManger::NetEventMsgLoop() {
    std::vector<std::string> paths;
    {
        const std::lock_guard guard(lockRecordStop);
        // The swap empties the queue under the lock, and the listeners are called after it is
        // released. They can mark a new file without running into the lock, and a notice that
        // arrives meanwhile waits for the next round.
        paths.swap(listStopQueue);
    }
    for (const std::string& path : paths) mapListeners.notify(&Listener::OnAndroidMediaRecordStopEvent, path);
}

// ---- Sending

void VideoInputManger::AddNewSendServerAudioFileData(int index, const std::string& path) {
    // `insert` does not replace: an index that is already known keeps its first path.
    mapSendFiles.insert({index, {index, path}});
}

std::string VideoInputManger::sentFile(int index) const {
    const auto found = mapSendFiles.find(index);
    return found == mapSendFiles.end() ? "" : found->second.strFileName;
}

void VideoInputManger::OnPerPeaceDataRecvResponse(const VoiceMessageId& message, int connectionId, int32_t offset,
                                                  int32_t length) {
    const std::string path = sentFile(message.index);
    if (path.empty()) return;

    CNetWorkOpUtils* network = CNetWorkOpUtils::GetInstance();
    // The receipt tells where the last piece began and how long it was, so their sum is where the
    // next one begins. It is added in 64 bits, because two 32-bit values could overflow.
    const int64_t start = int64_t{offset} + length;
    // The last piece is just as long as what is left. Once nothing is left, the end record goes
    // out instead; a failed read sends neither.
    const int64_t size = std::min<int64_t>(TDInvFileUtils::GetFileSize(path) - start, kMaxVoicePieceSize);
    if (size <= 0) {
        network->Send(connectionId, CMD_MJ_Yuyin_File_End{message});
    } else if (const auto data = TDInvFileUtils::ReadFullNameFfileBu2(path, start, size)) {
        const VoicePiece piece{message, static_cast<int32_t>(start), *data};
        network->SendData(connectionId, CMD_MJ_Yuyin_Piece::kCommand, piece.payload());
    }
}

void VideoInputManger::OnRead_Yuyin_Send_To_Ohter_Finished_Msg(const NetWorkEventData& event, bool muted) {
    // When muted, nothing is played and the listeners are not told; the music just resumes.
    if (muted) return BackGroundSoundUtils::GetInstance()->ResumeBkGroundMusic();
    const auto delivered = readRecord<CMD_MJ_Yuyin_Delivered>(event.payload());
    if (!delivered) return;
    // Plays the player's own message from the local file. An unknown index skips only the playing,
    // and the listeners still get the event.
    if (const std::string path = sentFile(delivered->message.index); !path.empty()) PlayServerReadedArmFile(path);
    mapListeners.notify(&Listener::OnRead_Yuyin_Send_To_Ohter_Finished_Msg, event);
}

void VideoInputManger::OnYuyin_Server_Response_Error_Send(const std::string& text) {
    mapListeners.notify(&Listener::OnYuyin_Server_Response_Error_Send, text);
}

// ---- Receiving

std::string VideoInputManger::receivedFile(const VoiceMessageId& message) const {
    const auto found = std::ranges::find_if(
        listRecvMsgs, [&](const ServerGameAudioFileChatMsg& entry) { return entry.isOf(message); });
    return found == listRecvMsgs.end() ? "" : found->strFileName;
}

void VideoInputManger::forgetReceived(const VoiceMessageId& message) {
    std::erase_if(listRecvMsgs, [&](const ServerGameAudioFileChatMsg& entry) { return entry.isOf(message); });
}

void VideoInputManger::OnReadedServerGameAudioFile_Start(const VoiceMessageId& message) {
    // A repeated start replaces the older entry, so the lookup cannot find the file of the earlier
    // attempt.
    forgetReceived(message);
    listRecvMsgs.push_back({.nUserID = message.sender,
                            .nIndex = message.index,
                            .nKey = message.key,
                            .strFileName = JNIDataHelper::GetServerGameChatAduioFileSaveFileName()});
}

void VideoInputManger::OnReadedServerGameAudioFile_Peace_Buf_Data(const VoicePiece& piece) {
    // Pieces without a start are dropped. Apart from 0 the offset does not place the data, so the
    // pieces must arrive in order.
    const std::string path = receivedFile(piece.message);
    // Offset 0 starts the file and any other, a negative one too, appends: the file utility appends at any positive
    // one.
    constexpr int64_t kAppend = 1;
    if (!path.empty()) TDInvFileUtils::saveFileBuf2(path, piece.offset == 0 ? 0 : kAppend, piece.data);
}

void VideoInputManger::OnRead_Yuyin_FileBuf_End_Msg(const NetWorkEventData& event, bool muted) {
    if (!muted) mapListeners.notify(&Listener::OnRead_Yuyin_FileBuf_End_Msg, event);
}

bool VideoInputManger::OnReadedServerGameAudioFile_End(const VoiceMessageId& message, bool deleteOnly) {
    // The path is fetched before the entry is forgotten, as it cannot be found afterwards. A
    // second end for the same message therefore returns false.
    const std::string path = receivedFile(message);
    forgetReceived(message);
    if (path.empty()) return false;
    deleteOnly ? TDInvFileUtils::DeleteFileFullname(path) : PlayServerReadedArmFile(path);
    return true;
}

void VideoInputManger::PlayServerReadedArmFile(const std::string& path) {
    // The music stops before the listeners are told to play, so that it does not sound over the
    // message.
    BackGroundSoundUtils::GetInstance()->pauseBkGroundMusic();
    mapListeners.notify(&Listener::PlayServerReadedArmFile, path);
}
