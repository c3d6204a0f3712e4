/*
 * Puts a loading bar together from three pictures and sets its fill from the clock, so its speed
 * does not depend on how often the callback runs.
 */
#include "account/login/DDZLoginLoaingLayer.h"

#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "engine/platform/Clock.h"

using namespace engine;

namespace {

constexpr float kBarY = 155;
constexpr float kCaptionY = 220;
constexpr Clock::Duration kFillTime = std::chrono::milliseconds(1500);

}  // namespace

DDZLoginLoaingLayer::DDZLoginLoaingLayer() {
    const float x = VisibleRect::center().x;
    addChildAt(make<Sprite>("imges/loading/ui_jiazai_3.png"), {x, kBarY}, 1);
    auto* bar = addChildAt(make<ProgressBar>("imges/loading/ui_jiazai_4.png"), {x, kBarY}, 1);
    addChildAt(make<Sprite>("imges/loading/ui_jiazai_5.png"), {x, kCaptionY}, 3);
    schedule("fill", 0, [bar, start = Clock::steady()] {
        // The remainder starts the bar again after each fill: 2000 ms after the start, 500 of 1500
        // ms have passed, which is about 33 percent.
        bar->setPercent(100.0f * ((Clock::steady() - start) % kFillTime) / kFillTime);
    });
}
