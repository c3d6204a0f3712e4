#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

/// The engine without a display, under a stepped clock and with an empty writable folder, worked as a player would
/// work it. There is one in a process. Tests use it through GameTest; benchmarks and the fuzzer use it directly.
class Stage {
public:
    Stage();
    virtual ~Stage();

    /// Runs a new scene that holds the node, and returns the node.
    template <class T>
    T* show(T* node) {
        run(engine::Scene::holding(node));
        return node;
    }
    void run(engine::Scene* scene);
    engine::Scene* scene() const;

    /// Runs frames, without drawing them, until the clock has moved that far.
    void step(double seconds);
    /// One frame. The network catches up after it (see `settleNetwork`).
    void frame() { frame(frameSeconds); }
    void frame(double seconds);
    /// Runs frames until the condition holds. False when it still does not after `seconds` on the stepped clock.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 8);

    /// Each of these ends with one frame.
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void press(engine::Key key);
    void type(const std::string& text);
    /// For touches that are held.
    engine::InputDispatcher& finger();

    /// Every shown node of that class below `root` (the scene when null), in drawing order.
    template <class T = engine::Node>
    std::vector<T*> all(engine::Node* root = nullptr) const {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes(root)) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    /// The topmost shown node of that class, and of that name when one is given; or null.
    template <class T = engine::Node>
    T* shown(const std::string& name = "") const {
        T* topmost = nullptr;
        for (T* node : all<T>()) {
            if (name.empty() || node->name() == name) topmost = node;
        }
        return topmost;
    }
    /// The topmost shown sprite or button with that picture, or null.
    engine::Sprite* shownPicture(const std::string& picture) const;
    /// The texts of the shown labels, in drawing order.
    std::vector<std::string> texts(engine::Node* root = nullptr) const;
    bool showsText(const std::string& text) const;
    /// Where on the screen the topmost label with that text is anchored; (-1, -1) when none is shown.
    engine::Vec2 placeOf(const std::string& text) const;
    /// The same for every shown sprite with that picture, in drawing order.
    std::vector<engine::Vec2> placesOfPicture(const std::string& picture) const;

    /// Draws the scene.
    void draw();
    /// The colour that the last `draw` gave a point of the screen.
    engine::Color pixel(engine::Vec2 point) const;
    /// Draws the scene and saves it as build/screens/NAME.png.
    void screenshot(const std::string& name);

    /// Full path of a file in the writable folder.
    std::string dataFile(const std::string& name) const;

    /// Longer frames make a long game cheaper.
    double frameSeconds = 1.0 / 60;
    /// Called at the end of every frame. It must run no frame itself.
    std::function<void()> afterFrame;
    /// Called before each touch and each key that the player gives, to record them.
    std::function<void(engine::Vec2)> beforeTap;
    std::function<void(engine::Key)> beforePress;

private:
    std::vector<engine::Node*> shownNodes(engine::Node* root) const;
};
