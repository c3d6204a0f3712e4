#pragma once

#include <utility>
#include <vector>

/// One group of tiles in the hand-end views.
struct IntValueList {
    std::vector<int> tiles;
    int tag = -1;  ///< The position of the tile taken from another player, or -1.
};

/// All of one seat's tiles at the end of a hand: the exposed melds first, the hand last.
struct All_Shou_Valuex_List_Data {
    std::vector<IntValueList> groups;

    void AddNew_Value_List(std::vector<int> tiles, int tag) { groups.push_back({std::move(tiles), tag}); }
};
