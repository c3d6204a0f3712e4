// Voice (yuyin) messages. The music is paused from the start of a recording until it has been played back, and while
// another player's message plays.

#include "app/BackGroundSoundUtils.h"
#include "app/TDInvFileUtils.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "room/voice/VoiceInputLayer.h"
#include "room/voice/VoiceInputSendNetManager.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"

using namespace engine;

namespace {

constexpr int64_t kReconnectAfterSeconds = 10;
constexpr double kQuietSeconds = 5.0;
constexpr double kSpeakerIconSeconds = 4.0;

VideoInputManger& store() {
    return *VideoInputManger::GetInstance();
}

VoiceInputSendNetManager& service() {
    return *VoiceInputSendNetManager::GetInstance();
}

BackGroundSoundUtils& sound() {
    return *BackGroundSoundUtils::GetInstance();
}

}  // namespace

// ---- Set-up and the connection

void SMaJiangGameLayer::startVoice() {
    talkOverlay_ = addChild(VoiceInputLayer::create(), table_z::kTalkOverlay);
    // The older talk button, which is never shown and leads nowhere.
    pRootNode->addChildAt(make<Button>("coustom/img_talk.png"), {300, 300}, 1000, table_tag::kTalkButton)
        ->setVisible(false);

    // Drops a recording that was stopped after the last table was left: its players are not this table's.
    store().NetEventMsgLoop();
    store().RegAndroidVidoEventLisnter(this);
    connectVoiceService();
}

void SMaJiangGameLayer::stopVoiceEvents() {
    store().UnRegAndroidVidoEventLisnter(this);
}

void SMaJiangGameLayer::pumpVoiceEvents() {
    store().NetEventMsgLoop();
}

void SMaJiangGameLayer::connectVoiceService() {
    nVoiceCheckSec = ZJHGLobalData::GetTickCountSec();
    service().EnsureConnectFindServer();
}

void SMaJiangGameLayer::checkVoiceService() {
    const bool due = ZJHGLobalData::GetTickCountSec() - nVoiceCheckSec > kReconnectAfterSeconds;
    if (due && !service().isLoggedOn()) connectVoiceService();
}

bool SMaJiangGameLayer::isVoiceMuted() const {
    return service().nMuted != 0;
}

void SMaJiangGameLayer::On_Jingying_Guangbi_YuYin(int muted) {
    service().nMuted = muted;
}

// ---- Speaking

void SMaJiangGameLayer::OnAndroidMediaRecordStopEvent(const std::string& path) {
    pauseMusicForVoice();
    const int64_t size = TDInvFileUtils::GetFileSize(path);
    if (size > kMaxVoiceFileSize) showCentreTip("录音文件过大,无法发送", 2.0f);
    const bool announced = size > 0 && size <= kMaxVoiceFileSize && announceRecording(path, static_cast<int32_t>(size));
    if (!announced) FD_ResumBkGroundMusic();  // Nothing is coming back to be played.
}

bool SMaJiangGameLayer::announceRecording(const std::string& path, int32_t size) {
    if (!pNetTable) return false;  // The scene is leaving, and has no receivers.
    const auto now = static_cast<int32_t>(ZJHGLobalData::GetTickCountSec());
    CMD_MJ_Yuyin_Announce announce{.message = {ownUserId(), now, store().GetNextSendServerIndex()}, .fileSize = size};
    for (int chair = 0; chair < pNetTable->GetMaxCanSitDownPersonCount(); ++chair) {
        const MJNetChairInfo* seat = seatAt(chair);
        if (!seat || seat == ownSeat() || announce.receiverCount == announce.kMaxReceivers) continue;
        announce.receivers[announce.receiverCount++] = seat->getUserID();
    }
    service().SendData(announce.kCommand, bytesOf(announce));
    store().AddNewSendServerAudioFileData(announce.message.index, path);
    return true;
}

void SMaJiangGameLayer::OnRead_Yuyin_Send_To_Ohter_Finished_Msg(const NetWorkEventData&) {
    SetVoiceSpr(ownUserId());
}

void SMaJiangGameLayer::OnYuyin_Server_Response_Error_Send(const std::string& text) {
    showCentreTip(text, 1.5f);
}

// ---- Listening

void SMaJiangGameLayer::OnRead_Yuyin_FileBuf_End_Msg(const NetWorkEventData& event) {
    const auto end = readRecord<CMD_MJ_Yuyin_File_End>(event.payload());
    if (!end) return;
    pauseMusicForVoice();
    sound().stopAllEffect();
    if (store().OnReadedServerGameAudioFile_End(end->message, /*deleteOnly=*/false)) SetVoiceSpr(end->message.sender);
}

void SMaJiangGameLayer::PlayServerReadedArmFile(const std::string& path) {
    pauseMusicForVoice();
    sound().PlayFullNameEffect(path);
}

void SMaJiangGameLayer::SetVoiceSpr(uint32_t userId) {
    const MJNetChairInfo* seat = userId == UINT32_MAX ? nullptr : seatOfUser(userId);
    if (!seat) return;
    Node* icon = addChildAt(make<Node>(), seat->GetVoiceDiaplayPostion(), table_z::kSpeakerIcon);
    icon->addChild(make<Sprite>("chat/ui_talk_1.png"), 13)->setScale(0.5f);
    icon->addChildAt(make<Sprite>("chat/ui_talk_2.png"), {1, 7}, 16)->setScale(0.8f);
    icon->runAction(act::sequence({act::delay(kSpeakerIconSeconds), act::removeSelf()}));
}

// ---- The music

/// Every pause brings the music back 5 s later, or it would stay off for good when no message follows. One wait for
/// all: a message that comes meanwhile starts it again, so the end of the first does not bring the music back over it.
void SMaJiangGameLayer::pauseMusicForVoice() {
    sound().pauseBkGroundMusic();
    scheduleOnce("resume music", kQuietSeconds, [this] { FD_ResumBkGroundMusic(); });
}

void SMaJiangGameLayer::FD_ResumBkGroundMusic() {
    // Not while the player records: the music would go out in the message.
    if (!talkOverlay_->isRecording()) sound().ResumeBkGroundMusic();
}
