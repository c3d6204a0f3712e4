#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "lobby/records/HistoryClient.h"
#include "widgets/MyTableView.h"

/// The records ("zhanji") screen: the player's finished rooms. A tap on one opens its hands.
class SRMJZhanjiLayer : public engine::Layer,
                        private engine::TableDataSource,
                        private engine::TableDelegate,
                        private IMYTableViewEvent,
                        private HistoryClient {
public:
    static engine::Scene* scence();
    static SRMJZhanjiLayer* create();
    SRMJZhanjiLayer();

    void onKeyReleased(engine::Key) override { onMenuClose(); }

private:
    void initLayer();
    /// Returns to the hall.
    void onMenuClose();

    /// Asks for the list.
    void PostRefreshAllZhanjiCreateInfo();
    void OnTCPLinkEvent() override { PostRefreshAllZhanjiCreateInfo(); }
    void OnTCPReadEvent(const NetWorkEventData& event) override { OnMJJiumu_Game_Service(event); }
    void OnTCPCloseEvent() override;
    /// A packet of the room service.
    void OnMJJiumu_Game_Service(const NetWorkEventData& event);
    void onListBegin() { rooms_.clear(); }
    void onRoom(const PastRoom& room) { rooms_.push_back(room); }
    void onListEnd();
    /// Shows the list, or says that it is empty.
    void RefrshShowJifenChangData();

    /// Null past the end, which a row in view can be while the list is being sent again.
    const PastRoom* FindInfoByIdx(int index) const;
    engine::Size cellSize() const override { return {1172, 210}; }
    int cellCount() const override { return rooms_.size(); }
    void fillCell(engine::TableCell& cell, int index) override { tableHallCellAtIndex(cell, index); }
    /// Builds a room's row.
    void tableHallCellAtIndex(engine::TableCell& cell, int index) const;
    void cellTouched(engine::TableCell& cell) override;
    void MyTableCellTouched(engine::TableView&, engine::TableCell& cell, engine::Vec2) override;
    void OnTouch_PT_Log(const std::string& text, engine::Vec2 point) override;
    /// Nothing calls it.
    void MyTableCellTouched2(engine::TableView&, engine::TableCell&, std::span<const engine::Vec2, 4>) {}

    MyTableView* table_ = nullptr;
    engine::Layer* waitingLayer_ = nullptr;
    engine::Label* waitingLabel_ = nullptr;
    bool listComplete_ = false;
    std::vector<PastRoom> rooms_;
};
