#pragma once

#include "engine/scene/Sprite.h"

/// The seconds left in the running turn: two digits in the middle of the compass, and a warning near the end.
class TurnCountdown : public engine::Node {
public:
    TurnCountdown();

    void start(int chair, int seconds);
    /// No turn runs.
    void clear();
    /// Called once a second in the player's own turn. Knocks from four seconds left down to two.
    void warnWhenLow();
    /// Shows the seconds left, or nothing.
    void ShowCenterLeftTimeDigit(bool visible);

private:
    static constexpr int kNoChair = -1;

    int64_t remaining() const;

    int nControlChair = kNoChair;  ///< Whose turn runs.
    int nTurnSeconds = 0;
    int64_t nTurnStartSec = 0;
    bool bTurnWarned = false;
    engine::Sprite* pLeftTimeTens;
    engine::Sprite* pLeftTimeUnits;
};
