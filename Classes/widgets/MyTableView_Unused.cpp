// Operations that no screen uses at present.

#include "widgets/CAutoAdjustTipShowInfoDlg.h"
#include "widgets/MyTableView.h"

using namespace engine;

namespace {

constexpr int kBehindTheRows = -1;

}  // namespace

MyTableView* MyTableView::create(TableDataSource* source, Size viewSize, Node* container) {
    MyTableView* view = create(source, viewSize);
    // The rows keep their own node, which a reload empties, so the container lies beside it.
    if (container) view->addChild(container, kBehindTheRows);
    return view;
}

void MyTableView::ShowTipTextDlgAuto2(const std::string& text, Vec2 position, float seconds, float fontSize) {
    ::ShowTipTextDlgAuto2(*this, text, position, seconds, fontSize);
}

void MyTableView::DelFunc(Node* node) {
    ::DelFunc(node);
}
