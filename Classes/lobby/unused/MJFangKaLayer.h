#pragma once

#include "engine/scene/Label.h"
#include "lobby/HallEventSink.h"
#include "lobby/popups/HallPopUp.h"

/// The accounts to contact about room cards (fangka), as the hall server last named them. No screen opens it.
class MJFangKaLayer : public HallPopUp, public HallEventSink {
public:
    static MJFangKaLayer* create();
    MJFangKaLayer();

private:
    /// Asks for the accounts of the room-card agents (daili).
    static void PostGetFangkaDailiInfo();
    void showStoredAccounts();

    void OnTCPLinkEvent() override { PostGetFangkaDailiInfo(); }
    void OnTCPReadEvent(const NetWorkEventData& event) override;

    std::vector<engine::Label*> lines_;
};
