#pragma once

#include <array>

#include "engine/scene/Label.h"

/// The time of day in the table's top right corner, with a blinking colon.
class TableClock : public engine::Node {
public:
    TableClock();

    /// Shows the present hour and minute.
    void RefreshRightTimeStr();

private:
    /// The half-second beat.
    void FD_ShakeingBleeing();

    engine::Node* pClockDigitLayer;
    engine::Label* pClockColon;
    std::array<engine::Label*, 4> digits_{};
};
