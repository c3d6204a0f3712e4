#pragma once

#include <utility>
#include <vector>

struct MJ_Game_InsideOnShouPukeData;

/// One exposed meld of a seat, or one group of flower tiles set aside.
struct MJInsideOnShouPukeData {
    static constexpr int kChow = 1;
    static constexpr int kPung = 2;
    static constexpr int kKong = 3;
    static constexpr int kFourWindsKong = 6;

    int index = 0;           ///< The group's number within its seat, as the server numbers it.
    std::vector<int> tiles;  ///< Tile ids in the server's order.
    int type = 0;
    int concealed = 0;     ///< 1 for a concealed kong.
    int sourceChair = -1;  ///< Whose discard completed the meld.

    /// A copy of the tile ids.
    std::vector<int> GetValueList() const { return tiles; }
    /// Replaces the tile ids.
    void ResetPukeValueList(std::vector<int> ids) { tiles = std::move(ids); }
    /// Is this the kong of East, South, West and North?
    bool Is_DongNanXiBei_Gang() const { return type == kFourWindsKong; }
    void FromServerData(const MJ_Game_InsideOnShouPukeData& record);
};
