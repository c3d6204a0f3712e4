#include "widgets/MyTableView.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr std::chrono::milliseconds kLongestTap{2000};
constexpr int kTapReach = 10;

/// How far the finger is from where it went down, along the axis on which that is more.
float reach(const Touch& touch) {
    const Vec2 offset = touch.location - touch.start;
    return std::max(std::abs(offset.x), std::abs(offset.y));
}

}  // namespace

MyTableView* MyTableView::create(TableDataSource* source, Size viewSize) {
    return make<MyTableView>(source, viewSize);
}

MyTableView::MyTableView(TableDataSource* source, Size viewSize, Node* container)
    : TableView(source, viewSize, container) {
    setTouchListener({
        .swallows = true,
        .began = [this](const Touch& touch) { return MyTouchBegan(touch); },
        .moved = [this](const Touch& touch) { MyTouchMoved(touch); },
        .ended = [this](const Touch& touch) { MyTouchEnded(touch); },
        .cancelled = [this](const Touch&) { MyTouchCancelled(); },
    });
}

bool MyTableView::MyTouchBegan(const Touch& touch) {
    touchDownTime_ = Clock::steady();
    moved_ = false;
    return TableViewOnBegin(touch);
}

bool MyTableView::TableViewOnBegin(const Touch& touch) {
    if (!beginDrag(touch)) return false;
    touchedCell_ = cellUnder(touch.location);
    highlight(true);
    return true;
}

void MyTableView::MyTouchMoved(const Touch& touch) {
    if (std::trunc(reach(touch)) > kTapReach) moved_ = true;
    drag(touch);
    if (!isDragging()) return;
    highlight(false);
    touchedCell_ = nullptr;
}

void MyTableView::MyTouchEnded(const Touch& touch) {
    TableCell* cell = touchedCell_;
    MyTouchCancelled();
    // A reload while the finger was down has replaced the cell.
    if (!cell || !cell->isShown() || !isTap(touch) || !covers(touch.location)) return;
    if (delegate()) delegate()->cellTouched(*cell);
    // In the cell's own coordinates, with no row's height added: the listeners test it against their pictures' boxes.
    if (tapListener_) tapListener_->MyTableCellTouched(*this, *cell, cell->fromScreen(touch.location));
}

void MyTableView::MyTouchCancelled() {
    highlight(false);
    touchedCell_ = nullptr;
    endDrag();
}

bool MyTableView::isTap(const Touch& touch) const {
    return Clock::steady() - touchDownTime_ < kLongestTap && !moved_ && reach(touch) < kTapReach;
}

void MyTableView::highlight(bool highlighted) {
    if (touchedCell_ && delegate()) delegate()->cellHighlighted(*touchedCell_, highlighted);
}
