#pragma once

#include "lobby/records/HistoryClient.h"
#include "widgets/MyTableView.h"
#include "widgets/ZFModelLayer.h"

/// The hands of one finished room, over the records ("zhanji") list, whose pump it relies on. Each can be replayed.
class SRMJZhanjiCellLayer : public ZFModelLayer,
                            private engine::TableDataSource,
                            private IMYTableViewEvent,
                            private HistoryClient {
public:
    static SRMJZhanjiCellLayer* create(const PastRoom& room);
    explicit SRMJZhanjiCellLayer(const PastRoom& room);

private:
    void initLayer();
    void addBackdrop();
    void addHeader();
    void onMenuShare();
    void onMenuClose() { removeFromParent(); }
    void RemoveLoadingDlg();

    /// Asks for the hands ("ju").
    void PostRefreshPer_Ju_Zhanji_Detail_Info();
    void OnTCPLinkEvent() override { PostRefreshPer_Ju_Zhanji_Detail_Info(); }
    void OnTCPReadEvent(const NetWorkEventData& event) override { OnMJJiumu_Game_Service(event); }
    void OnTCPCloseEvent() override;
    /// A packet of the room service.
    void OnMJJiumu_Game_Service(const NetWorkEventData& event);
    void onListBegin() { hands_.clear(); }
    void onHand(const PastHand& hand) { hands_.push_back(hand); }
    void onListEnd();

    /// The hand of a row; null for an empty row.
    const PastHand* GetPerJu_Play_ResultData(int index) const;
    /// The column of a player, or -1 for a stranger to the room.
    int GetShowUserId_ChairId(uint32_t userId) const;
    engine::Size cellSize() const override { return {1172, 60}; }
    int cellCount() const override;
    void fillCell(engine::TableCell& cell, int index) override { tableHallCellAtIndex(cell, index); }
    /// Builds a hand's row.
    void tableHallCellAtIndex(engine::TableCell& cell, int index) const;
    void MyTableCellTouched(engine::TableView&, engine::TableCell& cell, engine::Vec2 point) override;

    const PastRoom room_;
    MyTableView* table_ = nullptr;
    std::vector<PastHand> hands_;
};
