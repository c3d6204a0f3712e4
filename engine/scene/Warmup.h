#pragma once

#include <memory>
#include <string>

#include "engine/scene/Geometry.h"

namespace engine {

class Node;
class Texture;

/// Pictures and sounds that a screen will show later, made ready ahead, so that the frame that first shows them costs
/// no more than any other. A picture is painted on a worker thread at the size in pixels at which it will be drawn
/// (at the window's scale of the moment), and waits in its texture for that frame; a sound is decoded on the engine's
/// thread, one a frame. Whatever it made ready stays cached for as long as the warm-up lives. Engine thread only.
class Warmup {
public:
    Warmup();
    /// Drops what is still waiting, without waiting itself: a picture that the worker is painting for it is finished
    /// there and thrown away.
    ~Warmup();
    Warmup(const Warmup&) = delete;
    Warmup& operator=(const Warmup&) = delete;

    /// A resource picture, drawn at this scale of its own size.
    void picture(const std::string& name, float scale = 1);
    /// A resource picture, drawn as a `NineSlice` of this size.
    void frame(const std::string& name, Size size, float inset = 0);
    /// Every picture of a tree of nodes, such as a layout, as the tree draws them when it is added unscaled.
    void picturesOf(const Node& tree);
    /// A resource sound, for `audio::playEffect`.
    void sound(const std::string& name);

    /// Blocks until the worker has painted every picture asked for; they reach their textures in the next frame.
    void waitForPictures() const;

private:
    struct State;
    void paint(const std::shared_ptr<Texture>& texture, Size points, Vec2 scale);
    void picturesOf(const Node& node, Vec2 scale);
    /// One sound a frame, for as long as the warm-up lives.
    static void decodeNextSound(std::weak_ptr<State> weak);

    std::shared_ptr<State> state_;
};

}  // namespace engine
