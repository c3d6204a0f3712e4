/*
 * Keeps a stack of scenes and brings the running one into line with its top at fixed points of a
 * frame. Pushing and popping only record what is wanted; switchScenes later runs the exits,
 * clean-ups and entries. Each update switches scenes, runs posted functions, moves the fade on,
 * advances actions and then timers, and switches again before unheld nodes are deleted.
 */
#include "engine/scene/Director.h"

#include <SDL_image.h>

#include <cmath>
#include <typeinfo>

#include "engine/actions/Actions.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: worker threads post to it until the process ends.
    static auto* director = new Director;
    return *director;
}

void Director::replaceScene(Scene* scene, double fadeSeconds) {
    popScene();
    pushScene(scene);
    // Set last, since both popScene and pushScene reset the fade.
    if (fadeSeconds > 0) fade_ = Fade{fadeSeconds};
}

void Director::pushScene(Scene* scene) {
    stack_.emplace_back(scene);
    fade_.reset();
    input_.suspend();
}

void Director::popScene() {
    if (stack_.empty()) return;
    retired_.push_back(stack_.back());
    stack_.pop_back();
    fade_.reset();
    input_.suspend();
}

void Director::switchScenes() {
    // The old scene stays until the middle of the fade, when render's black is full: 0.5 s into a
    // fade of 1 s its opacity is 1 - |1 - 1| = 1.
    if (fade_ && fade_->elapsed < fade_->seconds / 2) return;
    const auto wanted = [this] { return stack_.empty() ? nullptr : stack_.back().get(); };
    if (running_ == wanted() && retired_.empty()) return;

    input_.setRoot(nullptr);
    // Leaving and entering run the game's code, which may ask for yet another scene.
    while (running_ != wanted() || !retired_.empty()) {
        if (running_) running_->exit();
        // The list is emptied before the clean-ups run, so a scene retired by one of them waits
        // for the next round of the loop.
        for (Scene* scene : std::exchange(retired_, {})) scene->cleanUp();
        running_ = wanted();
        if (running_) running_->enter();
    }
    if (!fade_) startInput();
    Ref::collect();
    Texture::purgeUnused();
}

void Director::advanceFade(double seconds) {
    if (!fade_) return;
    fade_->elapsed += seconds;
    switchScenes();
    // The fade is tested again because the scene code run by switchScenes may have pushed or
    // popped a scene, which drops it.
    if (!fade_ || fade_->elapsed + kTimeTolerance < fade_->seconds) return;
    fade_.reset();
    startInput();
}

void Director::startInput() {
    input_.setRoot(running_);
    if (!running_ || running_->children().empty()) return;
    const Node& content = *running_->children().front();
    log::debug("engine", "showing %s", typeid(content).name());
}

void Director::post(std::function<void()> function) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(function));
}

void Director::runPosted() {
    std::vector<std::function<void()>> functions;
    {
        const std::lock_guard lock(postedMutex_);
        // Swapping lets the functions run without the lock, so they may post again; what they post
        // waits for the next frame.
        functions.swap(posted_);
    }
    for (const auto& function : functions) function();
}

void Director::captureScreen(const std::string& fileName, std::function<void(bool, const std::string&)> done) {
    post([this, path = files::writableFolder() + fileName, done = std::move(done)] {
        Renderer* renderer = Renderer::current();
        if (renderer) render(*renderer);
        done(renderer && IMG_SavePNG(renderer->readPixels().get(), path.c_str()) == 0, path);
    });
}

void Director::update(double seconds) {
    if (!animating_) return;
    ++frame_;
    switchScenes();
    runPosted();
    advanceFade(seconds);

    std::vector<Node*> nodes;
    if (running_) running_->flatten(nodes, false);
    for (Node* node : nodes) node->advanceActions(seconds, frame_);
    for (Node* node : nodes) node->advanceTimers(seconds, frame_);

    switchScenes();
    Ref::collect();
}

void Director::render(Renderer& renderer) {
    renderer.beginFrame(designSize_);
    if (running_) running_->render(renderer, {}, 1);
    if (fade_) renderer.fill({{}, designSize_}, kBlack, 1 - std::abs(2 * fade_->elapsed / fade_->seconds - 1));
}

void Director::shutDown() {
    while (!stack_.empty()) popScene();
    // Popping has reset the fade, so this switch does not wait for its middle.
    switchScenes();
    Ref::collect();
}

}  // namespace engine
