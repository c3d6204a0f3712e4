/*
 * Turns a held touch on one button into a voice recording that is sent, cancelled or refused. A
 * touch on the button pauses the music and starts the Java recorder; where the finger lifts
 * decides between sending and cancelling, and a per-frame update ends a recording that runs too
 * long. Both endings go through stopRecorder, and bRecording is the state that the touch handlers,
 * the update and the display share. While recording, and for a short time after, the layer is
 * raised above the tiles.
 */
#include "room/voice/VoiceInputLayer.h"

#include "app/BackGroundSoundUtils.h"
#include "app/JNIDataHelper.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"
#include "widgets/ZFModelLayer.h"

using namespace engine;

namespace {

// A hold of 399 ms is refused, one of 400 ms is sent.
constexpr int32_t kShortestMilliseconds = 400;
// At 5000 ms the recording still runs; the first update past that ends it and sends it, even with
// the finger still down.
constexpr int32_t kLongestMilliseconds = 5000;
constexpr int32_t kBarStartsAtMilliseconds = 1000;
constexpr int32_t kMillisecondsPerPercent = 50;

constexpr Vec2 kButtonPlace{1245, 200};
constexpr Vec2 kBarPlace{1100, 240};
constexpr float kButtonScale = 0.7f;
constexpr float kTipSeconds = 1.5f;
/// Where the layer lies while it has something to say: the tiles would hide its hint and tips.
constexpr int kAboveTilesZ = 99;

constexpr const char* kSlideToCancel = "手指上滑\n取消发送";
constexpr const char* kLiftToCancel = "松开手指\n取消发送";

// The button's centre is at y 200 and y grows upwards, so a finger at 261 cancels while one at 260
// still sends.
bool isAboveCancelLine(const Touch& touch) {
    return touch.location.y > 260;
}

}  // namespace

VoiceInputLayer* VoiceInputLayer::create() {
    return make<VoiceInputLayer>();
}

VoiceInputLayer::VoiceInputLayer() {
    pBtnNormal = addChildAt(make<Sprite>("res/voiceinput/ui_cela6.png"), kButtonPlace, 1);
    pBtnPressed = addChildAt(make<Sprite>("res/voiceinput/ui_cela7.png"), kButtonPlace, 2);
    for (Sprite* look : {pBtnNormal, pBtnPressed}) look->setScale(kButtonScale);
    pRecordingIcon = addChildAt(make<Sprite>("res/voiceinput/ui_cela021.png"), {1100, 285}, 7);
    pRecordPanel = addChild(make<Layer>(), 8);
    pRecordPanel->addChildAt(make<Sprite>("res/voiceinput/ui_cela20.png"), kBarPlace, 5);
    pProgress = pRecordPanel->addChildAt(make<ProgressBar>("res/voiceinput/ui_cela21.png"), kBarPlace, 6);
    pHintLabel = addChildAt(make<Label>("", 30), {1130, 300}, 8);
    pHintLabel->setAlignment(Align::Center);
    // Both button pictures sit at the same place, so one has to be hidden from the start. The next
    // call does the same for the panel, hint and icon, since bRecording is still false.
    ShowSelected(false);
    RefreshShowCaptureStatus();

    schedule("update", 0, [this] { update(); });
    // The store is given a bare pointer to this layer, so the destructor has to take it out again.
    VideoInputManger::GetInstance()->RegAndroidVidoEventLisnter(this);
    setTouchListener({
        .swallows = true,
        .began = [this](const Touch& touch) { return TouchBegan(touch); },
        .moved = [this](const Touch& touch) { TouchMoved(touch); },
        .ended = [this](const Touch& touch) { TouchEnded(touch); },
        .cancelled = [this](const Touch&) { TouchCancelled(); },
    });
}

VoiceInputLayer::~VoiceInputLayer() {
    VideoInputManger::GetInstance()->UnRegAndroidVidoEventLisnter(this);
}

void VoiceInputLayer::onExit() {
    if (pTopKeybackListner) pTopKeybackListner->OnTopKeybackLayerExit();
}

// ---- The finger

bool VoiceInputLayer::TouchBegan(const Touch& touch) {
    // A touch that begins elsewhere starts nothing, even if it later slides onto the button.
    if (!IsSelected(touch.location)) return false;
    ShowSelected(true);
    pHintLabel->setText(kSlideToCancel);
    On_Event_Record_Start();
    return true;
}

void VoiceInputLayer::TouchMoved(const Touch& touch) {
    if (bRecording) pHintLabel->setText(isAboveCancelLine(touch) ? kLiftToCancel : kSlideToCancel);
}

void VoiceInputLayer::TouchEnded(const Touch& touch) {
    // Just the place of release counts: a finger that went above the line and came back down still
    // sends. When the time limit or a failed start has already ended the recording, lifting merely
    // restores the button.
    if (bRecording) isAboveCancelLine(touch) ? On_Event_Record_Cancel() : On_Event_Record_End();
    ShowSelected(false);
}

void VoiceInputLayer::TouchCancelled() {
    if (bRecording) On_Event_Record_Cancel();
    ShowSelected(false);
}

void VoiceInputLayer::update() {
    if (!bRecording) return;
    recordedMilliseconds() > kLongestMilliseconds ? On_Event_Record_End() : RefreshProgress();
}

// ---- The recording

void VoiceInputLayer::On_Event_Record_Start() {
    bRecording = true;
    nRecordStartTick = ZJHGLobalData::GetMyRavariTickCount();
    RefreshShowCaptureStatus();
    // A timer left from a recording that ended less than 1.5 seconds ago would otherwise lower the
    // layer in the middle of this one.
    unschedule("lie down");
    setZOrder(kAboveTilesZ);

    BackGroundSoundUtils::GetInstance()->pauseBkGroundMusic();
    strRecordFile = JNIDataHelper::StartInputAudioRecord();
    // An empty path means that the recorder did not start. The cancel undoes the flag, the paused
    // music and the raised layer; the touch goes on, but its later events find bRecording false.
    if (strRecordFile.empty()) {
        showTip("录制失败,请确定系统设置无误!");
        On_Event_Record_Cancel();
    }
}

void VoiceInputLayer::On_Event_Record_End() {
    // Measured before stopRecorder runs, because that clears the start tick and the length could
    // no longer be worked out.
    if (recordedMilliseconds() < kShortestMilliseconds) {
        JNIDataHelper::StopInputAudioRecord();
        showTip("录制时间太短!");
        return On_Event_Record_Cancel();
    }
    // Marked before the stop: a Java side that reports the finished file at once would find it unmarked and drop it.
    VideoInputManger::GetInstance()->AddNeedSendServerFileName(strRecordFile);
    stopRecorder();
}

void VoiceInputLayer::On_Event_Record_Cancel() {
    stopRecorder();
    // Resumed, or after a recording that is not sent the music would stay off until a message is played.
    BackGroundSoundUtils::GetInstance()->ResumeBkGroundMusic();
}

void VoiceInputLayer::stopRecorder() {
    JNIDataHelper::StopInputAudioRecord();
    bRecording = false;
    nRecordStartTick = 0;
    RefreshShowCaptureStatus();
    // The layer stays raised as long as a tip lasts, so that a tip shown on ending is not covered
    // by the tiles. It then returns to the z it had when it entered the stage.
    scheduleOnce("lie down", kTipSeconds, [this] { setZOrder(restingZ_); });
}

// Has a meaning only while bRecording is true; after stopRecorder the start tick is 0.
int32_t VoiceInputLayer::recordedMilliseconds() const {
    return ZJHGLobalData::ticksSince(nRecordStartTick);
}

// ---- What it shows

void VoiceInputLayer::ShowSelected(bool pressed) {
    bPressed = pressed;
    pBtnPressed->setVisible(pressed);
    pBtnNormal->setVisible(!pressed);
}

void VoiceInputLayer::RefreshShowCaptureStatus() {
    pRecordPanel->setVisible(bRecording);
    pHintLabel->setVisible(bRecording);
    pRecordingIcon->setVisible(bRecording);
    if (bRecording) RefreshProgress();
}

void VoiceInputLayer::RefreshProgress() {
    // Whole-number division: 3000 ms gives (3000 - 1000) / 50 = 40, and 5000 ms gives 80, the most
    // that is shown before update ends the recording.
    const int32_t percent = (recordedMilliseconds() - kBarStartsAtMilliseconds) / kMillisecondsPerPercent;
    pProgress->setPercent(static_cast<float>(percent));
}

void VoiceInputLayer::showTip(const std::string& text) {
    ShowTipTextDlgAuto2(*this, text, VisibleRect::center(), kTipSeconds, 40);
}
