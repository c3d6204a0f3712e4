/*
 * Scrolls a content node behind a fixed window and lets it coast after a drag. Touches reach
 * beginDrag, drag and endDrag, which move the content and add up the movement, while coast runs
 * each frame to turn that into a speed and, once the finger is up, to spend it. Changes of
 * position go through scrollTo, which keeps them in range and moves the thumb.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Layer.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kSpeedKeptEachFrame = 0.93, kSlowestSpeed = 0.5;
constexpr float kThumbWidth = 5, kShortestThumb = 24;
constexpr Color kThumbColor{150, 110, 50, 170};

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* content) : window_{{}, viewSize} {
    setSize(viewSize);
    content_ = addChild(content ? content : make<Node>());
    thumb_ = addChild(make<ColorLayer>(kThumbColor), 1);
    // Has to follow both addChild calls, since it ends in scrollTo, which moves content_ and
    // thumb_.
    setContentHeight(viewSize.height);
    setTouchListener({
        .swallows = true,
        .began = [this](const Touch& touch) { return beginDrag(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = [this](const Touch&) { endDrag(); },
        .cancelled = [this](const Touch&) { endDrag(); },
    });
    schedule("coast", 0, [this] { coast(); });
}

void ScrollView::setContentHeight(float height) {
    content_->setSize({size().width, height});
    speed_ = 0;
    scrollTo(0);
}

float ScrollView::maxScroll() const {
    return std::max(0.0f, content_->size().height - size().height);
}

void ScrollView::scrollTo(float distance) {
    const float view = size().height, whole = content_->size().height;
    scroll_ = std::clamp(distance, 0.0f, maxScroll());
    // Content of 900 in a view of 600 sits at -300 when scroll_ is 0, with the tops level, and at
    // 0 when scroll_ is 300.
    content_->setY(view - whole + scroll_);

    thumb_->setVisible(maxScroll() > 0);
    if (thumb_->isVisible()) {
        const float length = std::max(kShortestThumb, view * view / whole);
        thumb_->setSize({kThumbWidth, length});
        // In that example the thumb is 400 long and goes from 200 down to 0. A visible thumb means
        // maxScroll() is above 0, so the division holds.
        thumb_->setPosition({size().width - kThumbWidth, (view - length) * (1 - scroll_ / maxScroll())});
    }
    didScroll();
}

bool ScrollView::beginDrag(const Touch& touch) {
    if (!covers(touch.location)) return false;
    held_ = true;
    speed_ = movedThisFrame_ = 0;
    return true;
}

void ScrollView::drag(const Touch& touch) {
    if (!dragging_ && std::abs(touch.location.y - touch.start.y) <= kDragThreshold) return;
    // The first step counts from where the finger went down, so the distance held back by the
    // threshold is not lost.
    const Vec2 from = std::exchange(dragging_, true) ? touch.previous : touch.start;
    const float moved = fromScreen(touch.location).y - fromScreen(from).y;
    movedThisFrame_ += moved;
    scrollTo(scroll_ + moved);
}

void ScrollView::endDrag() {
    held_ = dragging_ = false;
}

void ScrollView::coast() {
    if (held_) {
        // A steady 20 a frame gives 10, 15, 17.5 and so on. A resting finger halves the speed each
        // frame, so a pause before letting go leaves little to coast on.
        speed_ = (speed_ + std::exchange(movedThisFrame_, 0)) / 2;
    } else if (std::abs(speed_) > kSlowestSpeed) {
        scrollTo(scroll_ + speed_);
        speed_ *= kSpeedKeptEachFrame;
    }
}

}  // namespace engine
