#pragma once

#include <array>

#include "mahjong/model/MJNetTableInfo.h"

/// The table of a replay ("huifang"): filled once from the records of a past hand, with every hand face up.
class HuiFangMJTable : public MJNetTableInfo {
public:
    /// Who sat where, and what they were dealt.
    struct Deal {
        int count = 0;
        int headerChair = 0;
        int ownChair = 0;  ///< The one drawn at the bottom.
        std::map<int, uint32_t> userByChair;
        std::map<uint32_t, int> chairByUser;
        std::map<int, std::string> nicknameByChair;
        std::array<TileIds, kMaxChairs> hands;
    };

    HuiFangMJTable() : MJNetTableInfo(0, 0) {}

    /// Replaces the seats by those of the deal.
    void SetInitData_H(Deal deal);
    /// Puts the seat panels, and later the tiles, into `layer`.
    void InitCreateAllChairLayer_H(engine::Node* layer);
    /// Gives every seat a panel and removes the panels without a seat.
    void RefreshNetChairUserLayers_H();
    /// Draws every hand.
    void ReCreateAllPukeLayer_H();
    /// Deletes the seats and leaves their panels.
    void ClearAllData_H() { m_ChairInfoMap.clear(); }

private:
    Deal deal_;
};
