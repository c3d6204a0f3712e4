#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/ListenerSet.h"
#include "net/MyThreadLock.h"
#include "net/NetWorkEventData.h"
#include "room/voice/VoiceRecords.h"

/// Hears the voice (yuyin) events, on the engine's thread. Paths are full paths.
class AndroidVidoEventLisnter {
public:
    /// A recording that is to be sent has been written.
    virtual void OnAndroidMediaRecordStopEvent(const std::string& path) = 0;
    /// The service has a complaint for the player.
    virtual void OnYuyin_Server_Response_Error_Send(const std::string& /*text*/) {}
    /// Another player's message is complete. The payload's length has not been checked.
    virtual void OnRead_Yuyin_FileBuf_End_Msg(const NetWorkEventData&) {}
    /// The player's own message has reached the others.
    virtual void OnRead_Yuyin_Send_To_Ohter_Finished_Msg(const NetWorkEventData&) {}
    /// A message is to be played now.
    virtual void PlayServerReadedArmFile(const std::string& /*path*/) {}

protected:
    ~AndroidVidoEventLisnter() = default;
};

/// The store of voice messages: the recordings on their way out and the messages on their way in. Files pass through
/// it piece by piece and unchanged. Engine thread only, but for `OnAndroidMediaRecordStopEvent`.
class VideoInputManger {
public:
    static VideoInputManger* GetInstance();

    void RegAndroidVidoEventLisnter(AndroidVidoEventLisnter* listener) { mapListeners.add(listener); }
    void UnRegAndroidVidoEventLisnter(AndroidVidoEventLisnter* listener) { mapListeners.remove(listener); }

    // Handing a recording over

    /// Marks a recording as one to send. Call it before the recorder is stopped: its notice may come at once.
    void AddNeedSendServerFileName(const std::string& path);
    /// The Java side's notice, from any thread. One for a path that is not marked is dropped.
    void OnAndroidMediaRecordStopEvent(const std::string& path);
    /// The pump: tells the listeners of each notice.
    void NetEventMsgLoop();

    // Sending

    int GetNextSendServerIndex() { return ++nSendIndex; }
    /// Keeps an announced file for when the service asks for it.
    void AddNewSendServerAudioFileData(int index, const std::string& path);
    /// The service has `length` bytes from `offset` on: sends the piece after them, or the end of the file.
    void OnPerPeaceDataRecvResponse(const VoiceMessageId& message, int connectionId, int32_t offset, int32_t length);
    /// The message has been delivered: plays it back to its speaker.
    void OnRead_Yuyin_Send_To_Ohter_Finished_Msg(const NetWorkEventData& event, bool muted);
    /// Passes on the service's complaint.
    void OnYuyin_Server_Response_Error_Send(const std::string& text);

    // Receiving

    void OnReadedServerGameAudioFile_Start(const VoiceMessageId& message);
    void OnReadedServerGameAudioFile_Peace_Buf_Data(const VoicePiece& piece);
    /// The service has sent the whole of a message.
    void OnRead_Yuyin_FileBuf_End_Msg(const NetWorkEventData& event, bool muted);
    /// Forgets the message and plays its file, or deletes it. False when there is no such message or it has no file.
    bool OnReadedServerGameAudioFile_End(const VoiceMessageId& message, bool deleteOnly);

    /// Pauses the music and has the listeners play the file.
    void PlayServerReadedArmFile(const std::string& path);

private:
    struct PerIndexAudioSendServerFileData {
        int nIndex = 0;
        std::string strFileName;
    };
    struct ServerGameAudioFileChatMsg {
        uint32_t nUserID = 0;  ///< The sender.
        int32_t nIndex = 0;
        int32_t nKey = 0;
        std::string strFileName;

        bool isOf(const VoiceMessageId& message) const {
            return nUserID == message.sender && nIndex == message.index && nKey == message.key;
        }
    };

    VideoInputManger() = default;

    /// "" for an unknown index.
    std::string sentFile(int index) const;
    /// "" for an unknown message.
    std::string receivedFile(const VoiceMessageId& message) const;
    void forgetReceived(const VoiceMessageId& message);

    ListenerSet<AndroidVidoEventLisnter> mapListeners;
    int nSendIndex = 0;
    std::map<int, PerIndexAudioSendServerFileData> mapSendFiles;
    std::vector<ServerGameAudioFileChatMsg> listRecvMsgs;

    MyThreadLock lockRecordStop;  ///< Guards the two below.
    std::set<std::string> mapNeedSendFiles;
    std::vector<std::string> listStopQueue;
};
