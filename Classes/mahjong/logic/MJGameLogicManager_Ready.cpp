/*
 * Answers two questions about a hand: which tiles can be discarded to leave it one tile from
 * winning, and which kinds complete it and at what multiplier. Both work by altering a count map,
 * running the shared win test and restoring the map before the next try.
 */
#include <algorithm>

#include "mahjong/logic/MJGameLogicManager.h"

// True for 2, 5, 8, 11, 14 and 17 tiles, the sizes that melds of three and one pair can fill.
bool MJGameLogicManager::JudeInhandPukeCountCannotHupai(int tileCount) {
    constexpr int kLargestHand = 17;
    return tileCount % 3 == 2 && tileCount <= kLargestHand;
}

MJGameLogicManager::IntSet MJGameLogicManager::FindCanTingPaiValuexMap_A(const TileIds& hand, const IntSet& wildSet,
                                                                         const IntSet& methods) {
    if (!JudeInhandPukeCountCannotHupai(static_cast<int>(hand.size()))) return {};
    const auto [counts, wilds] = countHand(hand, wildSet);
    const IntSet discards = Caculate_Out_CanTingPai_NormalValue_map_A(counts, wilds, methods);
    IntSet ids;
    for (int id : hand) {
        // The search works by kind, so every held copy of a suitable kind is marked.
        if (discards.contains(tiles::kindOf(id))) ids[id] = 1;
    }
    return ids;
}

MJGameLogicManager::IntSet MJGameLogicManager::Caculate_Out_CanTingPai_NormalValue_map_A(const CountMap& counts,
                                                                                         int wilds,
                                                                                         const IntSet& methods) {
    IntSet discards;
    CountMap rest = counts;
    for (auto& [kind, count] : rest) {
        // A zero entry has no tile to discard and would drop to -1.
        if (count < 1) continue;
        --count;
        // One more wild tile stands for whatever could be drawn.
        if (int winType; Caculate_Can_Hupai_And_Fanshu(rest, wilds + 1, winType, methods)) discards[kind] = 1;
        ++count;
    }
    return discards;
}

std::vector<MJLeftCanHupaiData> MJGameLogicManager::Caculate_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(
    int, const TileIds& hand, const IntSet& wildSet, Melds melds, const IntSet& methods) {
    const auto holdsSuitOf = [&](int kind) {
        return std::ranges::any_of(hand,
                                   [&](int id) { return tiles::suitOf(tiles::kindOf(id)) == tiles::suitOf(kind); });
    };
    auto [counts, wilds] = countHand(hand, wildSet);
    std::vector<MJLeftCanHupaiData> waiting;
    for (int kind : tiles::kKinds) {
        // The suit test reads the whole hand, so a wild tile also makes its own suit count as
        // held; the honours form one suit.
        if (wildSet.contains(kind) || !holdsSuitOf(kind)) continue;
        ++counts[kind];  // A fifth copy never wins.
        if (int winType; Caculate_Can_Hupai_And_Fanshu(counts, wilds, winType, methods)) {
            const int multiplier = Caculate_Fangshu(counts, wilds, winType, melds);
            waiting.push_back({kind, multiplier, multiplier > 1});
        }
        // A leftover zero entry would still count as a held kind in the multiplier: a 12 tried
        // earlier would spoil a hand of ones, nines and honours.
        if (--counts[kind] == 0) counts.erase(kind);
    }
    return waiting;
}
