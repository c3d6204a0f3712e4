#pragma once

#include <string>

#include "engine/scene/Geometry.h"

namespace engine {

/// Bits of the drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0;
};

/// What the engine calls of the game. Constructing one makes it the process's application.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* instance();

    virtual std::string windowTitle() const = 0;
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// The window exists; run the first scene. False ends the program.
    virtual bool didFinishLaunching() = 0;
    /// The window was minimised, or restored.
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;

    /// Opens the window and runs frames on the calling thread until it is closed or the director ends. Set the
    /// bundle and writable folders first. Returns the exit code, having logged one line when it is not 0.
    int run(Size windowSize = {1280, 720});
};

}  // namespace engine
