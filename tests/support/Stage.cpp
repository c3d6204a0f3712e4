/*
 * Runs the engine on SDL's dummy drivers with a stopped clock that `frame` advances. Running,
 * stepping, waiting and touching all come down to `frame`: it opens the window on first use, moves
 * the clock, updates the director, lets the network settle and calls `afterFrame`. Input goes to
 * the dispatcher first and a frame follows, so the game has had an update with it when the call
 * returns. The lookups walk the visible tree in drawing order and take the last match as the
 * topmost.
 */
#include "tests/support/Stage.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/Network.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// 2026-03-14 12:30:00 UTC
constexpr std::chrono::seconds kStartTime{1773491400};

// Shared by the whole process, and null until the first frame.
std::unique_ptr<Window> window;

// An invisible node hides its whole subtree. Parents go in before their children, which gives the
// drawing order.
void collectShown(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    nodes.push_back(node);
    for (Node* child : node->children()) collectShown(child, nodes);
}

}  // namespace

Stage::Stage() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    setenv("TZ", "UTC", 1);
    Clock::stopAt(kStartTime);

    std::string folder = fs::temp_directory_path() / "mjclient-test-XXXXXX";
    // `mkdtemp` overwrites the X's in place, so it needs a string that it may change.
    if (!mkdtemp(folder.data()) || !files::setWritableFolder(folder)) throw std::runtime_error("no writable folder");
    files::setBundleFolder(buildRoot());
    files::addSearchPath("res");
}

Stage::~Stage() {
    // The scene goes first, while its window and writable folder still exist.
    Director::instance().shutDown();
    window.reset();
    std::error_code ignored;
    fs::remove_all(files::writableFolder(), ignored);
}

void Stage::run(Scene* scene) {
    Director::instance().replaceScene(scene);
    frame(0);
}

Scene* Stage::scene() const {
    return Director::instance().runningScene();
}

void Stage::frame(double seconds) {
    if (!window) window = Window::open("test", Director::instance().designSize());
    if (!window) throw std::runtime_error(SDL_GetError());
    // Rounded to a whole count: 1/60 s gives 16667, while the director gets the unrounded seconds.
    Clock::advance(Clock::Duration(std::llround(seconds * 1e6)));
    Director::instance().update(seconds);
    settleNetwork();
    if (afterFrame) afterFrame();
}

void Stage::step(double seconds) {
    // The last frame may be shorter: 0.04 s at 1/60 takes two full frames and one of about 0.0067
    // s. The 1e-7 limit keeps a rounding remainder from costing an extra frame.
    for (; seconds > 1e-7; seconds -= frameSeconds) frame(std::min(seconds, frameSeconds));
}

bool Stage::waitUntil(const std::function<bool()>& condition, double seconds) {
    for (; seconds > 0; seconds -= frameSeconds) {
        if (condition()) return true;
        frame();
    }
    // Takes in the last frame's work; with `seconds` at 0 this is the only check.
    return condition();
}

InputDispatcher& Stage::finger() {
    return Director::instance().input();
}

void Stage::tap(Vec2 point) {
    if (beforeTap) beforeTap(point);
    finger().touchBegan(point);
    finger().touchEnded(point);
    frame();
}

void Stage::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 10;
    finger().touchBegan(from);
    // All ten moves fall in one frame. A drag from x 0 to 100 moves to 10, 20 and so on; without
    // the float the division would give 0 until the last move.
    for (int i = 1; i <= kMoves; ++i) finger().touchMoved(from + (to - from) * (float(i) / kMoves));
    finger().touchEnded(to);
    frame();
}

void Stage::press(Key key) {
    if (beforePress) beforePress(key);
    finger().keyPressed(key);
    finger().keyReleased(key);
    frame();
}

void Stage::type(const std::string& text) {
    finger().textTyped(text);
    frame();
}

std::vector<Node*> Stage::shownNodes(Node* root) const {
    std::vector<Node*> nodes;
    collectShown(root ? root : scene(), nodes);
    return nodes;
}

Sprite* Stage::shownPicture(const std::string& picture) const {
    Sprite* topmost = nullptr;
    for (Sprite* sprite : all<Sprite>()) {
        if (sprite->picture() == picture) topmost = sprite;
    }
    return topmost;
}

std::vector<std::string> Stage::texts(Node* root) const {
    std::vector<std::string> found;
    for (const Label* label : all<Label>(root)) found.push_back(label->text());
    return found;
}

bool Stage::showsText(const std::string& text) const {
    return std::ranges::count(texts(), text) > 0;
}

Vec2 Stage::placeOf(const std::string& text) const {
    Vec2 place{-1, -1};
    for (const Label* label : all<Label>()) {
        // A position is relative to the parent, so the parent's transform takes it to the screen.
        if (label->text() == text) place = label->parent()->toScreen().apply(label->position());
    }
    return place;
}

std::vector<Vec2> Stage::placesOfPicture(const std::string& picture) const {
    std::vector<Vec2> places;
    for (const Sprite* sprite : all<Sprite>()) {
        if (sprite->picture() == picture) places.push_back(sprite->parent()->toScreen().apply(sprite->position()));
    }
    return places;
}

void Stage::draw() {
    if (!window) frame(0);
    Director::instance().render(window->renderer());
    window->renderer().present();
}

Color Stage::pixel(Vec2 point) const {
    const Surface pixels = window->renderer().readPixels();
    const SDL_Rect place = window->renderer().toPixels({point, {1, 1}});
    Color color;
    if (!pixels || place.x < 0 || place.y < 0 || place.x >= pixels->w || place.y >= pixels->h) {
        ADD_FAILURE() << "no drawn pixel at (" << point.x << ", " << point.y << ")";
        return color;
    }
    // Indexing by width needs 32-bit pixels in rows without padding.
    SDL_GetRGB(static_cast<const Uint32*>(pixels->pixels)[place.y * pixels->w + place.x], pixels->format, &color.r,
               &color.g, &color.b);
    return color;
}

void Stage::screenshot(const std::string& name) {
    draw();
    fs::create_directories(buildRoot() / "screens");
    IMG_SavePNG(window->renderer().readPixels().get(), (buildRoot() / "screens" / (name + ".png")).c_str());
}

std::string Stage::dataFile(const std::string& name) const {
    return files::writableFolder() + name;
}
