#include "engine/scene/Warmup.h"

#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// What one warm-up holds, on the engine's thread.
struct Warmup::State {
    std::vector<std::shared_ptr<Texture>> textures;
    std::set<std::tuple<const Texture*, int, int>> asked;
    std::deque<std::string> sounds;
    bool decodingSounds = false;
};

namespace {

using Owner = std::weak_ptr<const void>;

bool same(const Owner& a, const Owner& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

struct Job {
    /// The state of the warm-up that asked, which may be gone by the time the job is done. This thread never looks
    /// into it; whether it still lives is asked on the engine's thread, where it dies.
    Owner owner;
    std::shared_ptr<Texture> texture;
    int width, height;
};

/// The thread that paints pictures ahead, one at a time. Never destroyed, since its thread never ends.
class Painter {
public:
    static Painter& instance() {
        static auto* painter = new Painter;
        return *painter;
    }

    void add(Job job) {
        const std::lock_guard lock(mutex_);
        if (!started_) std::thread([this] { run(); }).detach();
        started_ = true;
        jobs_.push_back(std::move(job));
        changed_.notify_all();
    }

    /// Drops the owner's jobs that have not started. The one that has is left to finish, and what it paints is
    /// dropped when it arrives, so that leaving a screen never waits for a decode.
    void cancel(const Owner& owner) {
        const std::lock_guard lock(mutex_);
        std::erase_if(jobs_, [&](const Job& job) { return same(job.owner, owner); });
    }

    void waitFor(const Owner& owner) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] {
            return !same(busyWith_, owner) &&
                   std::ranges::none_of(jobs_, [&](const Job& job) { return same(job.owner, owner); });
        });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return !jobs_.empty(); });
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            busyWith_ = job.owner;
            lock.unlock();
            // The jobs hold only resources and frames of them, whose painting reads nothing that the engine's thread
            // uses (see `Texture::paint`).
            auto pixels = std::make_shared<Surface>(job.texture->paint(job.width, job.height));
            // This thread keeps no hold of the texture, which goes back to the engine's thread, where it may well be
            // let go of for the last time. The warm-up dies on that thread too, so there it is known whether it
            // still wants the pixels.
            Director::instance().post(
                [owner = job.owner, texture = std::move(job.texture), pixels = std::move(pixels)] {
                    if (!owner.expired()) texture->keepPainted(std::move(*pixels));
                });
            lock.lock();
            busyWith_.reset();
            changed_.notify_all();
            if (jobs_.empty()) {
                // Decoding needs several times what it keeps, and this thread's heap would hold on to the rest.
                lock.unlock();
                malloc_trim(0);
                lock.lock();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    /// Empty while it waits.
    Owner busyWith_;
    bool started_ = false;
};

}  // namespace

Warmup::Warmup() : state_(std::make_shared<State>()) {}

Warmup::~Warmup() {
    Painter::instance().cancel(state_);
}

void Warmup::picture(const std::string& name, float scale) {
    const std::shared_ptr<Texture> texture = pictures::resource(name);
    if (texture) paint(texture, texture->size(), {scale, scale});
}

void Warmup::frame(const std::string& name, Size size, float inset) {
    paint(NineSlice::frameTexture(name, size, inset), size, {1, 1});
}

void Warmup::picturesOf(const Node& tree) {
    picturesOf(tree, {1, 1});
}

void Warmup::picturesOf(const Node& node, Vec2 scale) {
    scale = {scale.x * node.scale().x, scale.y * node.scale().y};
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    // Pictures from outside the game are not resources, and are read afresh.
    if (sprite && !sprite->picture().empty() && !sprite->picture().starts_with('/')) {
        const auto* frame = dynamic_cast<const NineSlice*>(sprite);
        paint(frame ? NineSlice::frameTexture(frame->picture(), frame->size(), frame->inset())
                    : pictures::resource(sprite->picture()),
              sprite->size(), scale);
    }
    for (const RefPtr<Node>& child : node.children()) picturesOf(*child, scale);
}

// Only resources and frames of them come here, which are safe to paint on the worker (see `Texture::paint`).
void Warmup::paint(const std::shared_ptr<Texture>& texture, Size points, Vec2 scale) {
    const Renderer* renderer = Renderer::current();
    if (!texture || !renderer) return;
    const auto [width, height] = renderer->pixelSize(points, scale);
    if (width < 1 || height < 1 || texture->hasPixels(width, height)) return;
    if (!state_->asked.emplace(texture.get(), width, height).second) return;
    state_->textures.push_back(texture);
    Painter::instance().add({state_, texture, width, height});
}

void Warmup::sound(const std::string& name) {
    state_->sounds.push_back(name);
    if (std::exchange(state_->decodingSounds, true)) return;
    decodeNextSound(state_);
}

void Warmup::decodeNextSound(std::weak_ptr<State> weak) {
    Director::instance().post([weak] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        if (state->sounds.empty()) {
            state->decodingSounds = false;
            return;
        }
        audio::preloadEffect(state->sounds.front());
        state->sounds.pop_front();
        decodeNextSound(weak);
    });
}

void Warmup::waitForPictures() const {
    Painter::instance().waitFor(state_);
}

}  // namespace engine
