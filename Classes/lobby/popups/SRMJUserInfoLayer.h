#pragma once

#include "lobby/popups/HallPopUp.h"

/// The player's own card: picture, name, id, network address and room cards.
class SRMJUserInfoLayer : public HallPopUp {
public:
    static SRMJUserInfoLayer* create();
    SRMJUserInfoLayer();
};
