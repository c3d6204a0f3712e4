#include <fstream>

#include "engine/scene/Warmup.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

constexpr const char* kPicture = "imges/sirenmajiang/endmsg/ui_js_floor_1.png";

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

class WarmupTest : public GameTest {
protected:
    /// What this thread reads from files while it draws a frame with the picture at that scale.
    long readsToDraw(float scale) {
        show(make<Sprite>(kPicture))->setScale(scale);
        const long before = fileReads(), ofAsking = fileReads() - before;
        draw();
        return fileReads() - before - 2 * ofAsking;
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

}  // namespace
