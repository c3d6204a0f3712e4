// The seat's user and its tile lists.

#include "mahjong/model/MJNetChairInfo.h"

#include "engine/platform/Format.h"
#include "mahjong/model/MJNetTableInfo.h"

namespace {

using Group = MJInsideOnShouPukeData;
using TileIds = MJNetChairInfo::TileIds;

/// No deal holds more; it keeps a lying count from filling the screen with backs.
constexpr int kMaxHandCount = 20;

bool holds(const TileIds& tiles, int tile) {
    return std::ranges::find(tiles, tile) != tiles.end();
}

// A tile id stands for one physical tile, so a repeated add leaves the list as it was.
void appendOnce(TileIds& tiles, int tile) {
    if (!holds(tiles, tile)) tiles.push_back(tile);
}

bool eraseFirst(TileIds& tiles, int tile) {
    const auto found = std::ranges::find(tiles, tile);
    if (found == tiles.end()) return false;
    tiles.erase(found);
    return true;
}

/// The last group of that index, or a new one with that source chair.
Group& findOrAdd(std::vector<Group>& groups, int index, int fromChair) {
    // The search runs from the back, so the newest of several groups with the same index is the
    // one updated. The reference returned holds until the vector next grows or is cleared.
    const auto found = std::ranges::find(groups.rbegin(), groups.rend(), index, &Group::index);
    if (found != groups.rend()) return *found;
    Group& group = groups.emplace_back();
    group.index = index;
    group.sourceChair = fromChair;
    return group;
}

/// Returns the tiles that the group did not hold before.
TileIds update(Group& group, int type, int flag, const TileIds& tiles) {
    // The new tiles must be picked out before the group's list is reset, while the old one can
    // still be compared. A group of 5, 6, 7 that is given 5, 6, 7, 8 returns just 8.
    TileIds added = tiles;
    std::erase_if(added, [&](int tile) { return holds(group.tiles, tile); });
    group.type = type;
    group.concealed = flag;
    group.ResetPukeValueList(tiles);
    return added;
}

}  // namespace

// The user, the screen slot and hand_ stay. With the count at 0 and faceUp_ off, another player's
// seat counts as an empty hand for the layout, while the own seat still measures the old hand_.
void MJNetChairInfo::ClearInfo() {
    winKind_ = 0;
    raised_ = kNothingRaised;
    // A finger that is still down loses its active mark here, so its later moves and its end no
    // longer count.
    touch_ = {};
    user_.snapshotWord = 0;
    holdsDrawnTile_ = faceUp_ = false;
    handCount_ = 0;
    discards_.clear();
    // Kept, the last hand's flowers would still lie beside the seat through the next.
    flowers_.clear();
    ClearPrevInsideValueDataList();
    ClearPrevNetPukeListLayer();
    ClearAllOutsidePuke();
    ClearAllInSidePuke();
    ClearAll_Buhua_Puke();
}

std::string MJNetChairInfo::GetIP() const {
    return engine::format("%d.%d.%d.%d", user_.address[0], user_.address[1], user_.address[2], user_.address[3]);
}

std::string MJNetChairInfo::GetTouxiang() const {
    return getSex() != 0 ? "youxichang/male.png" : "youxichang/female.png";
}

// The hand

void MJNetChairInfo::ResetInHandPukeValueList(const TileIds& tiles) {
    // The count comes from the list as given, before repeated ids are dropped: thirteen equal ids
    // make a count of 13 but a hand of one tile.
    SetInHandPukeCount(tiles.size());
    hand_ = OrderPukeValueList(tiles);
}

TileIds MJNetChairInfo::OrderPukeValueList(TileIds tiles) const {
    const bool redDragonsLead = table_.GetMJ_SubGameType() == rule_set::kRedDragonWild;
    const TileSet wildKinds = table_.GetLaziNormalValueMap();
    const auto isWild = [&](int tile) {
        return redDragonsLead ? IsHonzhongValuex(tile) : wildKinds.contains(GetMJNormalValue(tile));
    };
    // The key's first half is false for a wild tile, and false sorts before true. With 40 as the
    // one wild tile, 12, 40, 3 become 40, 3, 12. Equal ids end up side by side, which the unique
    // call below relies on.
    std::ranges::sort(tiles, {}, [&](int tile) { return std::pair(!isWild(tile), tile); });
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    return tiles;
}

void MJNetChairInfo::ReOrderInhand_ValueList_On_Chupai_End() {
    hand_ = OrderPukeValueList(hand_);
}

// The tile goes to the end without sorting, because the layout sets the last position apart for a
// drawn tile. ReOrderInhand_ValueList_On_Chupai_End sorts it in later.
void MJNetChairInfo::Add_Dipai_System_Puke_Value(int tile) {
    appendOnce(hand_, tile);
}

void MJNetChairInfo::Add_Dipai_System_Puke_Value_List(const TileIds& tiles) {
    for (int tile : tiles) Add_Dipai_System_Puke_Value(tile);
}

void MJNetChairInfo::RemoveInhandValueList(const TileIds& tiles) {
    std::erase_if(hand_, [&](int tile) { return holds(tiles, tile); });
}

// The id list and the sprite map are searched separately, so a tile missing from one is still
// taken from the other. The caller owns the sprite returned, and dropping it destroys it. The hand
// count stays as it is.
MJNetChairInfo::TileSprite MJNetChairInfo::FindRemovePukeAndValueInfo(int tile) {
    eraseFirst(hand_, tile);
    return takeSprite(handSprites_, tile);
}

// A tile that is not held is not appended, so this cannot add one to the hand.
void MJNetChairInfo::ReOreder_InHandValueList_Set_Valuex_In_Right(int tile) {
    if (eraseFirst(hand_, tile)) hand_.push_back(tile);
}

void MJNetChairInfo::SetInHandPukeCount(int count) {
    handCount_ = std::clamp(count, 0, kMaxHandCount);
}

int MJNetChairInfo::GetUniqueValueXByInhandPukeIndex(int position) const {
    return position >= 0 && position < std::ssize(hand_) ? hand_[position] : 0;
}

// The drawn-tile flag is cleared so that the revealed hand gets no gap on its account. A winKind
// above 0 is what makes hasWon() true.
void MJNetChairInfo::SetHupaiInfo(int winKind, int, int, const TileIds& revealed) {
    winKind_ = winKind;
    holdsDrawnTile_ = false;
    ResetInHandPukeValueList(revealed);
}

int MJNetChairInfo::Find_One_Inhand_Normalvalue_RealValue(int kind) const {
    const auto found = std::ranges::find(hand_, kind, tiles::kindOf);
    return found != hand_.end() ? *found : tiles::kNoTile;
}

// The limit is tested before each insertion: with three tiles of the kind and a count of 2, the
// first two in hand order are returned. The set may hold fewer than asked for, so its size has to
// be checked.
MJNetChairInfo::TileSet MJNetChairInfo::Find_ValueX_Map_By_Normavalue_count(int kind, int count) const {
    TileSet found;
    for (int tile : hand_) {
        if (std::ssize(found) < count && GetMJNormalValue(tile) == kind) found[tile] = 1;
    }
    return found;
}

TileIds MJNetChairInfo::handWithout(int tile) const {
    TileIds rest = hand_;
    eraseFirst(rest, tile);
    return rest;
}

// Discards

engine::Vec2 MJNetChairInfo::AddPukeValue_To_Dachu_Outside_Value_List(int tile) {
    appendOnce(discards_, tile);
    return GetOutsidePuke_Value_Position(std::ssize(discards_) - 1);
}

MJNetChairInfo::TileSprite MJNetChairInfo::FindRemove_OutedSide_Puke_And_Remove_Value(int tile) {
    FindRemove_OutedSide_Value(tile);
    return takeSprite(discardSprites_, tile);
}

void MJNetChairInfo::FindRemove_OutedSide_Value(int tile) {
    eraseFirst(discards_, tile);
}

// Being keyed by tile id, the set counts a tile found in both lists once.
MJNetChairInfo::TileSet MJNetChairInfo::GetAllInisideOutside_ValueX_Map() const {
    TileSet seen;
    for (int tile : MJGameLogicManager::GetInsidePukeAllValueList(melds_)) seen[tile] = 1;
    for (int tile : discards_) seen[tile] = 1;
    return seen;
}

// Exposed melds and flower groups

TileIds MJNetChairInfo::AddInsidePukeData(int index, int type, int flag, const TileIds& tiles, int fromChair) {
    return update(findOrAdd(melds_, index, fromChair), type, flag, tiles);
}

// With two melds the new index is 3. This adds a meld as long as none carries that number yet;
// otherwise AddInsidePukeData updates the one it finds.
void MJNetChairInfo::AddNewInsidePukeData(int type, int flag, const TileIds& tiles, int fromChair) {
    AddInsidePukeData(std::ssize(melds_) + 1, type, flag, tiles, fromChair);
}

TileIds MJNetChairInfo::Add_Need_Buhua_Inside_Data(int index, int type, const TileIds& tiles) {
    return update(findOrAdd(flowers_, index, 0), type, 0, tiles);
}

// The whole group is assigned, so its source chair replaces the old one, unlike in
// AddInsidePukeData.
void MJNetChairInfo::SetReadedChairID_PerFengGang_Info(const Group& group) {
    findOrAdd(melds_, group.index, group.sourceChair) = group;
}

void MJNetChairInfo::SetReadedChairID_BuhuaPai_Info(const Group& group) {
    findOrAdd(flowers_, group.index, group.sourceChair) = group;
}

// Records are appended without an index lookup, so two with the same index remain two melds, and
// later updates reach the last of them.
void MJNetChairInfo::SetReadedChairID_Inside_ValueList(const std::vector<MJ_Game_InsideOnShouPukeData>& records) {
    ClearPrevInsideValueDataList();
    for (const auto& record : records) melds_.emplace_back().FromServerData(record);
}

// Counts the seats from the source chair up to this one, wrapping round the table. At a table of
// four, chair 0 claiming from chair 3 gives -3 + 4 = 1, so tile 0 is marked; chair 2 claiming from
// chair 0 gives tile 1. The seat itself gives distance 0 and so no mark. The subtraction is done
// in 64 bits so that an odd chair number cannot overflow it.
int MJNetChairInfo::claimedTileNumber(int fromChair, int chairCount) const {
    if (fromChair < 0) return -1;
    int64_t distance = int64_t{chair_} - fromChair;
    if (distance < 0) distance += chairCount;
    return distance >= 1 && distance <= 3 ? distance - 1 : -1;
}

int MJNetChairInfo::GetShow_PengGang_From_Chair_Index(int fromChair) const {
    if (!table_.CheckNeedShowPengGangFromChairID()) return -1;
    return claimedTileNumber(fromChair, table_.GetSitDownMaxChairCount());
}

All_Shou_Valuex_List_Data MJNetChairInfo::Get_Inhand_Per_Chair_All_Shou_Valuex_List() const {
    All_Shou_Valuex_List_Data all;
    for (const Group& meld : melds_) {
        all.AddNew_Value_List(meld.GetValueList(), GetShow_PengGang_From_Chair_Index(meld.sourceChair));
    }
    if (!hand_.empty()) all.AddNew_Value_List(hand_, -1);
    return all;
}
