/*
 * Builds the animation that announces a call at the table. Each constant is plain data: pictures,
 * frame range and timings. addTo turns it into hidden sprites on the scene and one sequence that
 * shows, plays and removes them. The caller has to run the returned action, since the sprites stay
 * hidden until then.
 */
#include "table/CallEffect.h"

#include "engine/scene/Warmup.h"
#include "table/AnimationSteps.h"
#include "table/TableLayering.h"

using namespace engine;

namespace call_effects {
// Frames run from 2 to 5; pictures 1 and 6 of the same folder are kGlow and kSpark, which other
// effects use too.
const CallEffect kPung{"youxichang/animate/peng/ui_p_2.png", "youxichang/animate/peng/ui_p_%d.png", 2, 5, 0.1, 0.2};
const CallEffect kChow{"youxichang/animate/chi/ui_chi_1.png", "youxichang/animate/chi/ui_chi_%d.png", 1, 4, 0.2, 0.2};
const CallEffect kKong{
    "youxichang/animate/gang/ui_gang_1.png", "youxichang/animate/gang/ui_gang_%d.png", 1, 4, 0.2, 0.2};
const CallEffect kWin{"youxichang/animate/hu/ui_hu_1.png", "youxichang/animate/hu/ui_hu_%d.png", 1, 4, 0.2, 0.3};
const CallEffect kDrawnHand{
    "youxichang/animate/liuju/liu_1.png", "youxichang/animate/liuju/liu_%d.png", 1, 3, 0.2, 0.4, false};
}  // namespace call_effects

namespace {
constexpr const char* kSpark = "youxichang/animate/peng/ui_p_6.png";
constexpr const char* kGlow = "youxichang/animate/peng/ui_p_1.png";
}  // namespace

ActionPtr CallEffect::addTo(Node& scene, Vec2 centre) const {
    const auto add = [&](const char* picture, Vec2 offset, int z) {
        return steps::addHiddenSprite(scene, picture, centre + offset, z);
    };
    Node* caption = add(firstPicture, {0, 80}, table_z::kCaption);
    Node* spark = add(kSpark, {30, 80}, table_z::kSpark);
    // Null for an effect without glow, such as kDrawnHand; the show and remove steps below are
    // then handed that null, so both have to accept it.
    Node* glow = glows ? add(kGlow, {0, 30}, table_z::kGlow) : nullptr;
    return act::sequence({
        steps::show(glow),
        steps::show(caption),
        steps::play(caption, steps::frames(pattern, firstFrame, lastFrame), secondsPerFrame),
        steps::show(spark),
        act::delay(sparkSeconds),
        steps::remove(glow),
        steps::remove(caption),
        steps::remove(spark),
    });
}

void CallEffect::prepareGlow(Warmup& warmup) {
    warmup.picture(kGlow);
}
