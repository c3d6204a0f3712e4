#pragma once

#include "engine/ui/Button.h"
#include "lobby/HallEventSink.h"
#include "lobby/popups/HallPopUp.h"

/// Two tabs: the newest announcement, and whom to contact.
class SRMJMessageLayer : public HallPopUp, public HallEventSink {
public:
    static SRMJMessageLayer* create();
    SRMJMessageLayer();

private:
    enum Tab { kMessages, kContact };

    void ShowActiveTab(Tab tab);
    /// The messages tab.
    void onMenuXiaoxi() { ShowActiveTab(kMessages); }
    void onMenuContactUs() { ShowActiveTab(kContact); }
    /// False when there is none that can be shown.
    bool showNewestAnnouncement();

    engine::Node* messagePanel_;
    engine::Node* contactPanel_;
    engine::Button* messagesTab_;
    engine::Button* contactTab_;
};
