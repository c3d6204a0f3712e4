// Operations that no screen uses at present.

#include "widgets/CAutoAdjustTipShowInfoDlg.h"
#include "widgets/HCursorTextField.h"

using namespace engine;

// The leading :: reaches the free function, as the plain name would find this method. The tip
// becomes the field's child, at the default z.
void HCursorTextField::ShowTipTextDlgAuto2(const std::string& text, Vec2 position, float seconds, float fontSize) {
    ::ShowTipTextDlgAuto2(*this, text, position, seconds, fontSize);
}

void HCursorTextField::DelFunc(Node* node) {
    ::DelFunc(node);
}
