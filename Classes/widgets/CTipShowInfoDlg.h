#pragma once

#include "engine/scene/Layer.h"

/// A tip box of a fixed size. No screen uses it at present.
class CTipShowInfoDlg : public engine::ColorLayer {
public:
    static CTipShowInfoDlg* create(const std::string& text, engine::Size size, float fontSize,
                                   engine::Color background);
    bool InitWithSizeAndFont(const std::string& text, engine::Size size, float fontSize, engine::Color background);
};
