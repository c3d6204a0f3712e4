#pragma once

#include "engine/scene/Layer.h"

/// The card of one tile that would win ("hupai") the hand. Its position is its middle.
class MJAddCanHupaiPukeLayer : public engine::Layer {
public:
    static MJAddCanHupaiPukeLayer* create(int kind, int copiesLeft, int fans, int bigWin, bool showFans,
                                          bool showWinSize);
    MJAddCanHupaiPukeLayer(int kind, int copiesLeft, int fans, int bigWin);

private:
    void addTexts(bool showFans, bool showWinSize);

    /// The tile kind.
    int m_NormalValue;
    int m_LeftCount;
    /// The fan count.
    int m_Fanshu;
    /// Non-zero for a big win.
    int m_IsDahu;
};
