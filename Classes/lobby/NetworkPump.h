#pragma once

#include "engine/scene/Node.h"
#include "net/CNetWorkOpUtils.h"

/// Has `screen` deliver everybody's network events while it is on the stage.
inline void schedulePump(engine::Node& screen, double firstDelay = CNetWorkOpUtils::kFirstPumpDelay) {
    const auto pump = [] { CNetWorkOpUtils::GetInstance()->NetEventPoolMsg(); };
    screen.schedule("NetEventPool", CNetWorkOpUtils::kPumpInterval, pump, firstDelay);
}
