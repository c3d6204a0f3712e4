/*
 * Opens the SDL window with its renderer and turns desktop events into the touches, keys and text
 * that the director's input takes. Opening picks software rendering where there is no display or
 * graphics device. On each pump the waiting events are handed out first, and only then is text
 * input switched on or off to match the receiver they left behind. Mouse positions and the text
 * area cross between window units and pixels through the same ratio.
 */
#include "engine/platform/Window.h"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "engine/platform/Application.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 480, kSmallestHeight = 270;

/// Without one, OpenGL is emulated, which is far slower and larger than SDL's own software renderer.
bool hasGraphicsCard() {
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidia0", "/dev/dxg"},
                               [](const char* device) { return access(device, F_OK) == 0; });
}

// Call only once the video subsystem is up: before that SDL has no driver name, and a string_view
// cannot be made from null.
bool isHeadless() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "dummy" || driver == "offscreen";
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, Size size) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // Made only after the subsystem has started, so the destructor's SDL_QuitSubSystem matches it
    // on each early return below.
    std::unique_ptr<Window> window(new Window);
    // SDL falls back on a driver that shows nothing, which is only of use to somebody who asked for it.
    if (isHeadless() && !SDL_getenv("SDL_VIDEODRIVER")) {
        // Gives the caller a reason in SDL_GetError, as SDL itself did not fail here.
        SDL_SetError("there is no display");
        return nullptr;
    }
    // These hints are read when the renderer and the window's surface are made, so they have to
    // come before both.
    if (isHeadless() || !hasGraphicsCard()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    window->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                           size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window->window_) return nullptr;
    SDL_SetWindowMinimumSize(window->window_.get(), kSmallestWidth, kSmallestHeight);
    SDL_Renderer* renderer = SDL_CreateRenderer(window->window_.get(), -1, 0);
    if (!renderer) return nullptr;
    window->renderer_.emplace(renderer);
    return window;
}

// The renderer draws into the window and both belong to the video subsystem, so they go in this
// order; the members' own destruction would come after SDL had quit.
Window::~Window() {
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::pumpEvents(Application& application) {
    Director& director = Director::instance();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: director.end(); break;
            case SDL_WINDOWEVENT: handleWindow(event.window, application); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: handleMouse(event); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: handleKey(event.key); break;
            case SDL_TEXTINPUT: director.input().textTyped(event.text.text); break;
            default: break;
        }
    }
    // Runs once after the queue is empty, so a focus that moves from one field to another within a
    // batch does not stop and restart text input.
    followTextFocus();
}

void Window::handleMouse(const SDL_Event& event) {
    InputDispatcher& input = Director::instance().input();
    // SDL reports the mouse in window units, but the renderer converts from pixels: at a ratio of
    // 2, (100, 50) becomes (200, 100) first.
    const auto at = [this](int x, int y) { return renderer_->toDesign(Vec2{x, y} * pixelRatio()); };
    if (event.type == SDL_MOUSEMOTION) {
        // A finger has no hover, so motion counts only while the left button is held.
        if (event.motion.state & SDL_BUTTON_LMASK) input.touchMoved(at(event.motion.x, event.motion.y));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 location = at(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? input.touchBegan(location) : input.touchEnded(location);
    }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    InputDispatcher& input = Director::instance().input();
    const SDL_Keycode code = event.keysym.sym;
    const bool down = event.state == SDL_PRESSED;
    if (code == SDLK_ESCAPE || code == SDLK_BACKSPACE) {
        const Key key = code == SDLK_ESCAPE ? Key::Back : Key::Backspace;
        down ? input.keyPressed(key) : input.keyReleased(key);
    } else if (down && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) {
        input.textTyped("\n");
    }
}

void Window::handleWindow(const SDL_WindowEvent& event, Application& application) {
    const bool gone = event.event == SDL_WINDOWEVENT_MINIMIZED;
    const bool back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    // The exchange lets each change through once, so background and foreground calls alternate. A
    // restore that merely ends a maximised state finds minimized_ false and is ignored.
    if (gone && !std::exchange(minimized_, true)) {
        // The release of a button may never arrive once the window is gone, so a touch in progress
        // is ended first.
        Director::instance().input().touchCancelled();
        application.didEnterBackground();
    } else if (back && std::exchange(minimized_, false)) {
        application.willEnterForeground();
    }
}

void Window::followTextFocus() {
    const InputDispatcher& input = Director::instance().input();
    const bool wanted = input.textReceiver() != nullptr;
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!wanted) return SDL_StopTextInput();

    SDL_Rect area = renderer_->toPixels(input.textArea());
    // SDL wants window units: at a ratio of 2, a field 300 pixels wide is passed on as 150.
    for (int* number : {&area.x, &area.y, &area.w, &area.h}) *number /= pixelRatio();
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
}

float Window::pixelRatio() const {
    int units = 1, pixels = 1;
    SDL_GetWindowSize(window_.get(), &units, nullptr);
    SDL_GetWindowSizeInPixels(window_.get(), &pixels, nullptr);
    // A window 960 units wide with 1920 pixels gives 2. The lower bound of 1 keeps a zero width
    // from dividing.
    return static_cast<float>(pixels) / std::max(units, 1);
}

}  // namespace engine
