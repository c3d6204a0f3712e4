#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <latch>

#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Warmup.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr const char* kPicture = "imges/sirenmajiang/endmsg/ui_js_floor_1.png";
constexpr const char* kFramePicture = "common/panel.png";

/// How often this thread has read from a file, by the kernel's count.
long fileReads() {
    std::ifstream counters("/proc/thread-self/io");
    std::string name;
    for (long count; counters >> name >> count;) {
        if (name == "syscr:") return count;
    }
    ADD_FAILURE() << "this kernel does not count reads";
    return 0;
}

/// How many pixels of two pictures of the same size differ.
int differingPixels(SDL_Surface& a, SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return a.w * a.h;
    int differing = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint32*>(a.pixels) + y * a.pitch / 4;
        const auto* rowB = static_cast<const Uint32*>(b.pixels) + y * b.pitch / 4;
        for (int x = 0; x < a.w; ++x) differing += rowA[x] != rowB[x];
    }
    return differing;
}

/// Whether the texture has pixels for being drawn at this scale of its size.
bool paintedAt(const Texture& texture, float scale) {
    const auto [width, height] = Renderer::current()->pixelSize(texture.size(), {scale, scale});
    return texture.hasPixels(width, height);
}

class WarmupTest : public GameTest {
protected:
    /// What this thread reads from files while it draws a frame with the node in the middle of the screen.
    long readsToDraw(Node* node) {
        show(node)->setPosition({640, 360});
        const long before = fileReads(), ofAsking = fileReads() - before;
        draw();
        return fileReads() - before - 2 * ofAsking;
    }
    long readsToDraw(float scale) {
        Sprite* sprite = make<Sprite>(kPicture);
        sprite->setScale(scale);
        return readsToDraw(sprite);
    }

    /// Lets go of every picture, so that the next to be drawn is painted anew.
    void forgetPictures() {
        show(make<Node>());
        frame();
        // A frame holds its picture, which is unused only once the frame has gone.
        Texture::purgeUnused();
        Texture::purgeUnused();
    }
};

TEST_F(WarmupTest, APicturePaintedAheadIsDrawnWithoutReadingItsFileAtThatScaleOnly) {
    draw();  // The window's scale is known from the first frame.
    Warmup warmup;
    warmup.picture(kPicture, 0.5);
    warmup.waitForPictures();
    frame();

    EXPECT_EQ(readsToDraw(0.5), 0);
    EXPECT_GT(readsToDraw(0.75), 0);
}

TEST_F(WarmupTest, ALayoutIsPaintedAheadAtTheScalesOfItsNodes) {
    draw();
    Node* layout = make<Node>();
    layout->setScale(0.5);
    layout->addChild(make<Sprite>(kPicture))->setScale(0.8f);
    Warmup warmup;
    warmup.picturesOf(*layout);
    warmup.waitForPictures();
    frame();

    EXPECT_EQ(readsToDraw(0.4f), 0);
}

TEST_F(WarmupTest, WhatIsPaintedAheadLooksAsWhatIsPaintedWhenDrawn) {
    struct Case {
        const char* what;
        std::function<Node*()> node;
        std::function<void(Warmup&)> prepare;
    };
    const Size frameSize{530, 170};
    const auto layout = [] {
        Node* layout = make<Node>();
        layout->setScale(0.5);
        layout->addChild(make<Sprite>(kPicture))->setScale(1.3f);
        layout->addChild(make<NineSlice>(kFramePicture, Size{300, 500}));
        return layout;
    };
    const Case cases[] = {
        {"a picture, shrunk by an odd share",
         [] {
             Sprite* sprite = make<Sprite>(kPicture);
             sprite->setScale(0.37f);
             return sprite;
         },
         [](Warmup& warmup) { warmup.picture(kPicture, 0.37f); }},
        {"a frame", [&] { return make<NineSlice>(kFramePicture, frameSize, 40); },
         [&](Warmup& warmup) { warmup.frame(kFramePicture, frameSize, 40); }},
        {"a layout", layout, [&](Warmup& warmup) { warmup.picturesOf(*layout()); }},
    };
    draw();
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        forgetPictures();
        ASSERT_GT(readsToDraw(shown.node()), 0);
        const Surface onDemand = Renderer::current()->readPixels();

        forgetPictures();
        {
            Warmup warmup;
            shown.prepare(warmup);
            warmup.waitForPictures();
            frame();
            ASSERT_EQ(readsToDraw(shown.node()), 0);
        }
        const Surface ahead = Renderer::current()->readPixels();
        EXPECT_EQ(differingPixels(*onDemand, *ahead), 0);
    }
}

TEST_F(WarmupTest, AWarmupLetGoOfWhilePaintingWaitsForNothingAndWhatItPaintedIsDropped) {
    draw();
    struct Gate {
        std::latch started{1}, opened{1};
    };
    const auto gate = std::make_shared<Gate>();
    const std::shared_ptr<Texture> gated = Texture::cached("gated picture", [&] {
        return std::make_shared<Texture>(Size{120, 60}, [gate](int width, int height) {
            gate->started.count_down();
            gate->opened.wait();
            return blankSurface(width, height);
        });
    });
    const auto queuedPaintings = std::make_shared<std::atomic<int>>(0);
    const std::shared_ptr<Texture> queued = Texture::cached("queued picture", [&] {
        return std::make_shared<Texture>(Size{120, 60}, [queuedPaintings](int width, int height) {
            ++*queuedPaintings;
            return blankSurface(width, height);
        });
    });
    {
        Warmup leaving;
        leaving.picture("gated picture");
        leaving.picture("queued picture");
        gate->started.wait();
    }  // A destructor that waited for the painter would never return, since the gate opens only below.
    gate->opened.count_down();

    // The painter works in order, so once it has painted this, it is done with what was asked before.
    Warmup next;
    next.picture(kFramePicture);
    next.waitForPictures();
    frame();
    EXPECT_FALSE(paintedAt(*gated, 1));
    EXPECT_EQ(*queuedPaintings, 0) << "a picture that nobody waits for any more was painted";
    EXPECT_TRUE(paintedAt(*pictures::resource(kFramePicture), 1));

    // Nor is what reaches the engine's thread only after the warm-up has gone kept.
    {
        Warmup done;
        done.picture(kPicture, 0.5);
        done.waitForPictures();
    }
    frame();
    EXPECT_FALSE(paintedAt(*pictures::resource(kPicture), 0.5));
}

}  // namespace
