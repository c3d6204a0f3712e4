/*
 * Builds a tip box around its text and, for the timed tip, takes it through a wait, a fade and its
 * removal. The box is measured from the finished label, so it fits one line or several.
 */
#include "widgets/CAutoAdjustTipShowInfoDlg.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kMargin = 5;
/// A longer line, which only a server's text can be, is wrapped to stay on the screen.
constexpr float kWidestText = 1240;
constexpr Color kTipBackground{0, 0, 0, 200};
constexpr double kFadeSeconds = 0.1;

}  // namespace

CAutoAdjustTipShowInfoDlg* CAutoAdjustTipShowInfoDlg::create(const std::string& text, float fontSize,
                                                             Color background) {
    auto* tip = make<CAutoAdjustTipShowInfoDlg>();
    tip->InitWithSizeAndFont(text, fontSize, background);
    return tip;
}

bool CAutoAdjustTipShowInfoDlg::InitWithSizeAndFont(const std::string& text, float fontSize, Color background) {
    Label* label = addChild(make<Label>(text, fontSize), 2);
    // Wrapping changes the label's size, so it has to come before the box is measured.
    if (label->size().width > kWidestText) label->setBox({kWidestText, 0});
    const Size box{label->size().width + 2 * kMargin, label->size().height + 2 * kMargin};
    // Moved back by half its size to centre it on the tip's origin: a 100 by 20 label gets a 110
    // by 30 box at (-55, -15). Its z of 1 keeps it behind the text at 2.
    addChildAt(make<ColorLayer>(background, box), box.middle() * -1, 1);
    return true;
}

void ShowTipTextDlgAuto2(Node& screen, const std::string& text, Vec2 position, float seconds, float fontSize, int z) {
    Node* tip = screen.addChildAt(CAutoAdjustTipShowInfoDlg::create(text, fontSize, kTipBackground), position, z);
    tip->runAction(
        act::sequence({act::delay(seconds), act::fadeOut(kFadeSeconds), act::call([tip] { DelFunc(tip); })}));
}

void DelFunc(Node* node) {
    if (node) node->removeFromParent();
}
