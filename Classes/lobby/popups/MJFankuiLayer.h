#pragma once

#include "lobby/HallEventSink.h"
#include "lobby/popups/HallPopUp.h"
#include "widgets/CursorTextField.h"

/// Sends the player's feedback (fankui) to the hall server.
class MJFankuiLayer : public HallPopUp, public HallEventSink {
public:
    static MJFankuiLayer* create();
    MJFankuiLayer();

private:
    void addForm(engine::Node& layout);
    void InitMainHallServerTCPNetWork();
    void onFeedBack();
    /// Thanks and closes, or says that it failed and keeps the text for another try.
    void onCommitSuggestion(bool ok);
    void onScheduleClose() { onMenuClose(); }

    void OnTCPReadEvent(const NetWorkEventData& event) override;
    void OnTCPCloseEvent() override;

    CursorTextField* input_ = nullptr;
};
