/*
 * Fills a box of the given size with a colour and lays one label on it, without fitting either to
 * the other.
 */
#include "widgets/CTipShowInfoDlg.h"

#include "engine/scene/Label.h"

using namespace engine;

CTipShowInfoDlg* CTipShowInfoDlg::create(const std::string& text, Size size, float fontSize, Color background) {
    auto* tip = make<CTipShowInfoDlg>();
    tip->InitWithSizeAndFont(text, size, fontSize, background);
    return tip;
}

bool CTipShowInfoDlg::InitWithSizeAndFont(const std::string& text, Size size, float fontSize, Color background) {
    setColor(background);
    setSize(size);
    // The font size serves as the text's height: 20-point text in a box 40 high sits at y 10.
    addChildAt(make<Label>(text, fontSize), {2, (size.height - fontSize) / 2}, 2)->setAnchor({0, 0});
    return true;
}
