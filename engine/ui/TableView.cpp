/*
 * Keeps cells only for the rows that the visible strip touches: a scroll removes those that left
 * it, builds and fills those that entered, then tells the delegate.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TableView::reloadData() {
    for (const auto& [index, cell] : cells_) cell->removeFromParent();
    cells_.clear();
    count_ = source_->cellCount();
    setContentHeight(count_ * source_->cellSize().height);
}

TableCell* TableView::cellAt(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second;
}

TableCell* TableView::cellUnder(Vec2 pointOnScreen) const {
    if (count_ == 0 || !covers(pointOnScreen)) return nullptr;
    const float belowTop = content()->size().height - content()->fromScreen(pointOnScreen).y;
    return cellAt(std::floor(belowTop / source_->cellSize().height));
}

void TableView::didScroll() {
    if (count_ == 0) return;
    const Size cellSize = source_->cellSize();
    const int first = scroll() / cellSize.height;
    // Rounded up so that a row cut by the lower edge counts: with rows of 50, a view of 120 and a
    // scroll of 40, 3.2 becomes 4 and rows 0 to 3 exist.
    const int end = std::min<int>(count_, std::ceil((scroll() + size().height) / cellSize.height));

    std::erase_if(cells_, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone) entry.second->removeFromParent();
        return gone;
    });
    for (int index = first; index < end; ++index) {
        if (cells_.contains(index)) continue;
        // Here y grows upwards, so row 0 gets the highest corner: of 3 rows of 50 it sits at y =
        // 100.
        const Vec2 corner{0, (count_ - 1 - index) * cellSize.height};
        TableCell* cell = cells_[index] = content()->addChildAt(make<TableCell>(), corner, index);
        cell->index_ = index;
        cell->setSize(cellSize);
        source_->fillCell(*cell, index);
    }
    if (delegate_) delegate_->tableScrolled(*this);
}

}  // namespace engine
