/*
 * Opens the window, starts the game and then runs the frame loop on the calling thread. Each round
 * handles events, advances the director by the time since the last round, draws unless the window
 * is minimised, and sleeps for what is left of the frame. The window lives until run returns, so
 * the director shuts down while the renderer still exists.
 */
#include "engine/platform/Application.h"

#include <algorithm>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

/// After a stall or a spell in the background, animations go on from where they were.
constexpr double kLongestFrame = 0.25;

Application* application = nullptr;

void request(const SurfaceAttributes& bits) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

}  // namespace

Application::Application() {
    application = this;
}

Application::~Application() {
    // A later application may have taken the place, and that one must stay registered.
    if (application == this) application = nullptr;
}

Application* Application::instance() {
    return application;
}

int Application::run(Size windowSize) {
    // The surface's bits have to be set after video starts and before the window is created; later
    // they would not affect it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) request(surfaceAttributes());
    const std::unique_ptr<Window> window = Window::open(windowTitle(), windowSize);
    if (!window) {
        log::error("cannot open a window: %s", SDL_GetError());
        return 1;
    }
    if (!didFinishLaunching()) {
        log::error("the game could not start");
        return 1;
    }

    Director& director = Director::instance();
    for (Clock::Duration previous = Clock::steady(); !director.hasEnded();) {
        const Clock::Duration now = Clock::steady();
        window->pumpEvents(*this);
        // The exchange makes this frame's start the next one's reference, so time spent drawing
        // and sleeping is counted too. After a stall of 3 s the director advances by only 0.25 s.
        director.update(std::min(Seconds(now - std::exchange(previous, now)).count(), kLongestFrame));
        if (!window->isMinimized()) {
            director.render(window->renderer());
            window->renderer().present();
            if (director.frame() == 1) log::debug("engine", "first frame");
        }
        // Measured from the frame's start: at an interval of 16 ms, a frame that took 6 ms sleeps
        // for 10. After a slower frame the duration is negative and sleep returns at once.
        Clock::sleep(now + std::chrono::duration_cast<Clock::Duration>(Seconds(director.frameInterval())) -
                     Clock::steady());
    }
    director.shutDown();
    return 0;
}

}  // namespace engine
