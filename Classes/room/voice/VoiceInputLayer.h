#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "room/voice/VideoInputManger.h"

class ITopKeybackLayerListener;

/// The table's hold-to-talk button. The Java side records for as long as it is held; letting go hands the recording to
/// `VideoInputManger`, unless the finger has slid upwards.
class VoiceInputLayer final : public engine::Layer, AndroidVidoEventLisnter {
public:
    static VoiceInputLayer* create();
    VoiceInputLayer();

    /// Who is told when the layer leaves the stage.
    void setTopKeybackListner(ITopKeybackLayerListener* listener) { pTopKeybackListner = listener; }
    bool isRecording() const { return bRecording; }

private:
    ~VoiceInputLayer() override;
    void onEnter() override { restingZ_ = zOrder(); }
    void onExit() override;
    void OnAndroidMediaRecordStopEvent(const std::string&) override {}

    bool TouchBegan(const engine::Touch& touch);
    void TouchMoved(const engine::Touch& touch);
    void TouchEnded(const engine::Touch& touch);
    void TouchCancelled();
    bool IsSelected(engine::Vec2 point) const { return pBtnPressed->covers(point); }
    void ShowSelected(bool pressed);
    void update();

    void On_Event_Record_Start();
    void On_Event_Record_End();
    void On_Event_Record_Cancel();
    void stopRecorder();
    int32_t recordedMilliseconds() const;

    void RefreshShowCaptureStatus();
    void RefreshProgress();
    void showTip(const std::string& text);

    ITopKeybackLayerListener* pTopKeybackListner = nullptr;
    engine::Sprite* pBtnNormal = nullptr;
    engine::Sprite* pBtnPressed = nullptr;
    engine::Sprite* pRecordingIcon = nullptr;
    engine::Label* pHintLabel = nullptr;
    bool bPressed = false;  ///< The last touch began on the button.
    engine::Layer* pRecordPanel = nullptr;
    engine::ProgressBar* pProgress = nullptr;
    int restingZ_ = 0;

    bool bRecording = false;
    int32_t nRecordStartTick = 0;
    std::string strRecordFile;
};
