// What the hand could do: chows, kongs, ready hands and waiting tiles.

#include <set>

#include "mahjong/model/MJNetTableInfo.h"

using Logic = MJGameLogicManager;

// Collects the claimed or drawn tile, a matching pung and the hand's tiles of the same kind.
// Nothing checks that they make four, so the caller must count them.
MJNetChairInfo::TileIds MJNetChairInfo::FindNeedGangAllValueList(int tile, int& meldIndex) const {
    const auto sameKind = [tile](int other) { return SameValueAs(tile, other); };
    meldIndex = 0;
    // A set, because a drawn tile is already in the hand and would otherwise be listed twice. It
    // also returns the ids in ascending order.
    std::set<int> kong{tile};
    for (const MJInsideOnShouPukeData& meld : melds_) {
        if (meld.type != MJInsideOnShouPukeData::kPung || std::ranges::none_of(meld.tiles, sameKind)) continue;
        meldIndex = meld.index;
        kong.insert(meld.tiles.begin(), meld.tiles.end());
    }
    std::ranges::copy_if(hand_, std::inserter(kong, kong.end()), sameKind);
    return {kong.begin(), kong.end()};
}

bool MJNetChairInfo::CheckInHandValueCanEat(int tile, std::vector<MJEatPukeData>& choices) const {
    const int kind = GetMJNormalValue(tile);
    if (tiles::isHonour(kind)) return CheckInHandValueCanEat_Feng(tile, choices);
    if (!tiles::isNumbered(kind)) return false;

    // Distance 0 stands for the claimed tile itself, which the hand need not hold. For the other
    // distances the last matching tile of the hand is taken, and kNoTile marks a gap in the run.
    const auto tileAt = [&](int distance) {
        if (distance == 0) return tile;
        const int wanted = Logic::Get_Nearby_Normal_Value(kind, distance);
        if (!tiles::isKind(wanted)) return tiles::kNoTile;
        const auto last = std::ranges::find(hand_.rbegin(), hand_.rend(), wanted, tiles::kindOf);
        return last != hand_.rend() ? *last : tiles::kNoTile;
    };
    // The claimed tile is tried as the lowest, middle and highest of the run: a 5 is tried as
    // 5-6-7, 4-5-6 and 3-4-5. Each run is built upwards, so it is not sorted again.
    for (int lowest : {0, -1, -2}) {
        const TileIds run{tileAt(lowest), tileAt(lowest + 1), tileAt(lowest + 2)};
        if (std::ranges::count(run, tiles::kNoTile) == 0) choices.push_back({run, tile});
    }
    // Entries that the caller left in the list also make this true, so start with an empty list to
    // ask about one tile.
    return !choices.empty();
}

bool MJNetChairInfo::CheckInHandValueCanEat_Feng(int tile, std::vector<MJEatPukeData>& choices) const {
    const int kind = GetMJNormalValue(tile);
    if (kind < tiles::kEast || kind > tiles::kLastDragon || !table_.Check_Subgametype_Support_Feng_Chi()) return false;

    // Any three different winds make a run, and so do the three dragons.
    const bool wind = kind <= tiles::kNorth;
    const int lastKind = wind ? tiles::kNorth : tiles::kLastDragon;
    TileIds partners;
    // Takes at most one held tile for each other kind of the group, so no run can contain a kind
    // twice.
    for (int other = wind ? tiles::kEast : tiles::kRedDragon; other <= lastKind; ++other) {
        const int partner = Find_One_Inhand_Normalvalue_RealValue(other);
        if (other != kind && partner != tiles::kNoTile) partners.push_back(partner);
    }
    // Each pair of partners makes one choice. East claimed with South, West and North in hand
    // gives three; a dragon has at most two partners and so one choice.
    for (size_t first = 0; first < partners.size(); ++first) {
        for (size_t second = first + 1; second < partners.size(); ++second) {
            choices.push_back({{tile, partners[first], partners[second]}, tile});
            choices.back().OrderInhanValue();
        }
    }
    return !choices.empty();
}

std::vector<int> MJNetChairInfo::Get_Can_DaLiangZhang_NormalValueList() const {
    std::vector<int> kinds;
    for (const auto& [kind, count] : Logic::countHand(hand_, {}).counts) {
        if (count >= 2) kinds.push_back(kind);
    }
    return kinds;
}

// Works from the sprites and not from hand_, so the markers match the tiles on the screen, and
// there are none before the hand is drawn.
std::vector<engine::Vec2> MJNetChairInfo::Caculate_InHandPuke_Can_Out_Tingpai_PointList() const {
    // Suits the own hand, whose row lies at y 60.
    constexpr int kMarkerY = 150;
    TileIds shown;
    for (const auto& [position, sprite] : handSprites_) shown.push_back(sprite->GetValueX());
    // The test for melds and a pair always runs, so a room that names no method needs no special case.
    const TileSet ready =
        Logic::FindCanTingPaiValuexMap_A(shown, table_.GetLaziNormalValueMap(), table_.GetSupport_HupaiFangShi_Map());

    // Each key of handSprites_ must also be in handHomes_, since at() throws for a missing one.
    // Whatever rebuilds the hand has to fill both together.
    std::vector<Vec2> points;
    for (const auto& [position, sprite] : handSprites_) {
        // Where the tile was laid out: a turn that sets the drawn-tile flag lays nothing out again, and the slot of
        // the flag's present value would put the last marker beside its tile.
        if (ready.contains(sprite->GetValueX())) points.emplace_back(handHomes_.at(position).x, kMarkerY);
    }
    return points;
}

// The discard is tried on a copy of the hand, so hand_ stays untouched.
std::vector<MJLeftCanHupaiData> MJNetChairInfo::Caculate_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(
    int tile) const {
    return Logic::Caculate_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(GetMJNormalValue(tile), handWithout(tile),
                                                                           table_.GetLaziNormalValueMap(), melds_,
                                                                           table_.GetSupport_HupaiFangShi_Map());
}

std::vector<MJLeftCanHupaiData> MJNetChairInfo::FindTop_6_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(
    std::vector<MJLeftCanHupaiData> waiting, int) const {
    constexpr size_t kMostShown = 6;
    // A short list comes back unfiltered, so it may still name kinds with no copies left.
    if (waiting.size() <= kMostShown) return waiting;
    // Used-up kinds go first, so that they take none of the six places: of eight kinds with three
    // used up, five remain. The minimum below keeps resize from padding such a list with blank
    // entries.
    std::erase_if(waiting, [this](const auto& entry) { return GetNormaValue_Self_Look_Left_Count(entry.kind) == 0; });
    waiting.resize(std::min(waiting.size(), kMostShown));
    return waiting;
}

// Joins what the table shows with the own hand by tile id, so a tile in both is subtracted once.
// If kCopies is 4, one copy on the table and two in the hand leave 1. Tiles hidden in other hands
// still count as left.
int MJNetChairInfo::GetNormaValue_Self_Look_Left_Count(int kind) const {
    TileSet seen = table_.GetAllInisideOutside_ValueX_Map();
    for (int tile : hand_) seen[tile] = 1;
    const int copies = std::ranges::count(seen, kind, [](const auto& entry) { return tiles::kindOf(entry.first); });
    return std::max(tiles::kCopies - copies, 0);
}

// The drawn tile is removed first, because the test looks at the hand as it stood before the draw.
bool MJNetChairInfo::CheckInhandHupai_Is_JingFei(int tile) const {
    return Logic::isWildFlyingHand(handWithout(tile), table_.GetLaziNormalValueMap(),
                                   table_.GetSupport_HupaiFangShi_Map());
}
