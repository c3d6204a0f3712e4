#pragma once

#include "engine/scene/Layer.h"

/// The tip box that sizes itself to its text. Its position is the middle of the text.
class CAutoAdjustTipShowInfoDlg : public engine::Node {
public:
    static constexpr int kDefaultZ = 100;

    static CAutoAdjustTipShowInfoDlg* create(const std::string& text, float fontSize, engine::Color background);
    bool InitWithSizeAndFont(const std::string& text, float fontSize, engine::Color background);
};

/// The timed tip of every screen: a tip box on `screen` that fades and goes after `seconds`.
void ShowTipTextDlgAuto2(engine::Node& screen, const std::string& text, engine::Vec2 position, float seconds,
                         float fontSize, int z = CAutoAdjustTipShowInfoDlg::kDefaultZ);

/// The last step of a tip or an animation: removes the node, when there is one.
void DelFunc(engine::Node* node);
