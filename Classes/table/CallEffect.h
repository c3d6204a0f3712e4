#pragma once

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
class Warmup;
}

/// The big word that announces a claim, a win or a drawn hand, with the glow behind it and the sparks that end it.
struct CallEffect {
    const char* firstPicture;
    const char* pattern;
    int firstFrame, lastFrame;
    double secondsPerFrame;
    double sparkSeconds;
    bool glows = true;

    /// Adds the effect's sprites, hidden, and returns the step that plays and then removes them.
    engine::ActionPtr addTo(engine::Node& scene, engine::Vec2 centre) const;
    /// Makes ready the glow behind the words.
    static void prepareGlow(engine::Warmup& warmup);
};

namespace call_effects {
extern const CallEffect kPung, kChow, kKong, kWin, kDrawnHand;
}  // namespace call_effects
