#pragma once

#include "lobby/HallEventSink.h"
#include "lobby/popups/HallPopUp.h"

/// The shop (shangcheng): four packs of room cards. It relies on the hall's pump.
class MJShangchengLayer : public HallPopUp, public HallEventSink {
public:
    static MJShangchengLayer* create();
    MJShangchengLayer();

private:
    /// The player buys (goumai) one of the packs.
    void onMenuGoumai1() { onMenuGoumai_Zuanshi(1); }
    void onMenuGoumai2() { onMenuGoumai_Zuanshi(2); }
    void onMenuGoumai3() { onMenuGoumai_Zuanshi(3); }
    void onMenuGoumai4() { onMenuGoumai_Zuanshi(4); }
    void onMenuGoumai_Zuanshi(int item);
};
