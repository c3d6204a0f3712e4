#pragma once

#include "engine/platform/Application.h"

/// The game as the engine sees it. The library's load hook creates it, and it lives until the process ends.
class GameApplication : public engine::Application {
public:
    std::string windowTitle() const override;
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};
