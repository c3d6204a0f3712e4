#pragma once

#include "room/dialogs/VolumeSettingLayer.h"

/// The hall's settings: the volumes, and the way out of the account.
class NewGameSettingLayer : public VolumeSettingLayer {
public:
    static NewGameSettingLayer* create();
    NewGameSettingLayer();

    /// Closes the pop-up, unless the logout has begun.
    void onKeyReleased(engine::Key key) override;

private:
    /// Logs out: closes the connections, and gives them a second to go down.
    void onMenuExitLogon();
    /// Forgets the player and shows the login screen.
    static void FD_ExitLogou();

    bool loggingOut_ = false;
};
