#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/InputDispatcher.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Runs the scenes, frame by frame. Engine thread only, except for `post`.
class Director {
public:
    static Director& instance();

    /// The part of the scene that is shown, whole and letter-boxed, in a window of any shape.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    // Scenes change between the steps of a frame, never inside the callback that asks for it.

    /// Replaces the running scene, or runs the first. A fade goes through black and takes no input meanwhile.
    void replaceScene(Scene* scene, double fadeSeconds = 0);
    /// The running scene leaves the stage but keeps its state until `popScene`.
    void pushScene(Scene* scene);
    void popScene();
    Scene* runningScene() const { return running_; }

    /// Ends the program after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// While stopped, frames do nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    /// Any thread: has `function` called on the engine's thread at the start of the next frame.
    void post(std::function<void()> function);

    /// Saves the screen as a PNG file in the writable folder, then reports on the next frame. `done` may outlive
    /// the screen that asked.
    void captureScreen(const std::string& fileName, std::function<void(bool saved, const std::string& path)> done);

    InputDispatcher& input() { return input_; }

    // For whoever drives the frames: the window loop, or a test.

    /// Advances everything by `seconds`, then deletes the nodes that nothing holds.
    void update(double seconds);
    void render(Renderer& renderer);
    uint64_t frame() const { return frame_; }
    /// Takes every scene off the stage and deletes it.
    void shutDown();

private:
    struct Fade {
        double seconds;
        double elapsed = 0;
    };

    Director() = default;
    void runPosted();
    void switchScenes();
    void advanceFade(double seconds);
    void startInput();

    Size designSize_{1280, 720};
    double frameInterval_ = 1.0 / 60;
    std::vector<RefPtr<Scene>> stack_;  ///< Its last scene is the one that should be running.
    std::vector<RefPtr<Scene>> retired_;
    RefPtr<Scene> running_;
    std::optional<Fade> fade_;
    InputDispatcher input_;
    uint64_t frame_ = 0;
    bool ended_ = false, animating_ = true;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
