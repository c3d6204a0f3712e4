// Operations that no screen uses at present.

#include "widgets/CAutoAdjustTipShowInfoDlg.h"
#include "widgets/MyTableView.h"

using namespace engine;

MyTableView* MyTableView::create(TableDataSource* source, Size viewSize, Node* container) {
    return make<MyTableView>(source, viewSize, container);
}

// The leading :: reaches the free function; a bare name would find this four-argument method, and
// the call would not compile.
void MyTableView::ShowTipTextDlgAuto2(const std::string& text, Vec2 position, float seconds, float fontSize) {
    ::ShowTipTextDlgAuto2(*this, text, position, seconds, fontSize);
}

// A bare name here would call this method again without end.
void MyTableView::DelFunc(Node* node) {
    ::DelFunc(node);
}
