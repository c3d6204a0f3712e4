#pragma once

#include "engine/platform/Clock.h"
#include "engine/ui/TableView.h"

/// Hears the taps on a MyTableView's rows.
class IMYTableViewEvent {
public:
    /// `point` is in the cell's own coordinates.
    virtual void MyTableCellTouched(engine::TableView& table, engine::TableCell& cell, engine::Vec2 point) = 0;
    /// The table view raises neither of these.
    virtual void OnTouchEndedevent(engine::ScrollView&, const engine::Touch&) {}
    virtual void OnTouch_PT_Log(const std::string& /*text*/, engine::Vec2 /*point*/) {}

protected:
    ~IMYTableViewEvent() = default;
};

/// A table view that tells a tap from a drag by its own limits of time and distance, and says where in the row it fell.
class MyTableView : public engine::TableView {
public:
    static MyTableView* create(engine::TableDataSource* source, engine::Size viewSize);
    /// With a node of the caller's as the container that holds the rows and scrolls. Nothing calls it at present.
    static MyTableView* create(engine::TableDataSource* source, engine::Size viewSize, engine::Node* container);
    MyTableView(engine::TableDataSource* source, engine::Size viewSize, engine::Node* container = nullptr);

    /// Sets the tap listener, which is told after the delegate.
    void SetIMYTableViewEvent(IMYTableViewEvent* listener) { tapListener_ = listener; }

    /// A timed tip over the view. Nothing calls these at present.
    void ShowTipTextDlgAuto2(const std::string& text, engine::Vec2 position, float seconds, float fontSize);
    void DelFunc(engine::Node* node);

private:
    bool MyTouchBegan(const engine::Touch& touch);
    void MyTouchMoved(const engine::Touch& touch);
    void MyTouchEnded(const engine::Touch& touch);
    void MyTouchCancelled();
    /// Starts the drag and highlights the row under the finger.
    bool TableViewOnBegin(const engine::Touch& touch);
    bool isTap(const engine::Touch& touch) const;
    void highlight(bool highlighted);

    IMYTableViewEvent* tapListener_ = nullptr;
    engine::RefPtr<engine::TableCell> touchedCell_;
    engine::Clock::Duration touchDownTime_{};
    bool moved_ = false;
};
