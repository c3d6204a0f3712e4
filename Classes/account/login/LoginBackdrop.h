#pragma once

#include "engine/ui/Button.h"

/// The layout that all screens on the way to the hall share, with the Chaoshan title showing.
struct LoginBackdrop {
    /// Adds the layout to the screen.
    explicit LoginBackdrop(engine::Node& screen);

    /// For the screens that only wait: hides the buttons and sets the loading frame's spinner turning.
    void makeWaitingLook() const;

    engine::Node* root;
    engine::Button* weChatButton;
    engine::Button* guestButton;
    engine::Node* loadingFrame;
};
