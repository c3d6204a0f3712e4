#pragma once

#include "lobby/popups/HallPopUp.h"

/// Shares the game's page through WeChat.
class SRMJShareLayer : public HallPopUp {
public:
    static SRMJShareLayer* create();
    SRMJShareLayer();

private:
    static void onMenuShareFriend();
    /// On the timeline.
    static void onMenuShareQuan();
};
