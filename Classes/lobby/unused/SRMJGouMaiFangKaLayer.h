#pragma once

#include "lobby/popups/HallPopUp.h"

/// Three fixed lines on whom to ask about buying room cards (goumai fangka). No screen opens it.
class SRMJGouMaiFangKaLayer : public HallPopUp {
public:
    static SRMJGouMaiFangKaLayer* create();
    SRMJGouMaiFangKaLayer();
};
