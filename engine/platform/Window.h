#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace engine {

class Application;

/// The desktop window: the mouse is the finger, Escape the back key, and minimising the background.
class Window {
public:
    /// Null, with the reason in SDL_GetError, when no window can be had.
    static std::unique_ptr<Window> open(const std::string& title, Size size);
    ~Window();

    Renderer& renderer() { return *renderer_; }
    bool isMinimized() const { return minimized_; }

    /// Hands the waiting events to the director and the application.
    void pumpEvents(Application& application);

private:
    Window() = default;

    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event, Application& application);
    void followTextFocus();
    /// Pixels to the window's own units, which differ on a high-density display.
    float pixelRatio() const;

    std::unique_ptr<SDL_Window, SdlDeleter> window_;
    std::optional<Renderer> renderer_;
    bool minimized_ = false;
};

}  // namespace engine
