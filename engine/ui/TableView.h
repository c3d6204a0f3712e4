#pragma once

#include <map>

#include "engine/ui/ScrollView.h"

namespace engine {

class TableView;

/// One row of a table view. Its origin is its lower-left corner.
class TableCell : public Node {
public:
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

class TableDataSource {
public:
    /// All rows have one size.
    virtual Size cellSize() const = 0;
    virtual int cellCount() const = 0;
    /// Fills a new, empty cell when its row scrolls into view.
    virtual void fillCell(TableCell& cell, int index) = 0;

protected:
    ~TableDataSource() = default;
};

class TableDelegate {
public:
    virtual void cellTouched(TableCell&) {}
    virtual void cellHighlighted(TableCell&, bool /*highlighted*/) {}
    virtual void tableScrolled(TableView&) {}

protected:
    ~TableDelegate() = default;
};

/// A scrolling list, row 0 at the top. Only the rows in view exist.
class TableView : public ScrollView {
public:
    /// The source is not asked before `reloadData`. The rows go into `container` when one is given.
    TableView(TableDataSource* source, Size viewSize, Node* container = nullptr)
        : ScrollView(viewSize, container), source_(source) {}

    void setDelegate(TableDelegate* delegate) { delegate_ = delegate; }
    /// Builds the rows afresh and scrolls to the top. What else the container holds stays.
    void reloadData();

    /// Null for a row that is out of view.
    TableCell* cellAt(int index) const;
    TableCell* cellUnder(Vec2 pointOnScreen) const;

protected:
    TableDelegate* delegate() const { return delegate_; }
    void didScroll() override;

private:
    TableDataSource* source_;
    TableDelegate* delegate_ = nullptr;
    int count_ = 0;
    std::map<int, TableCell*> cells_;
};

}  // namespace engine
