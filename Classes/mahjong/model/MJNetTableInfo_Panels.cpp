// The seat panels and empty-seat layers that the table keeps in step with its seats.

#include "app/VisibleRect.h"
#include "mahjong/model/MJNetTableInfo.h"

using engine::Vec2;
using namespace screen_slot;

namespace {

// The player's own panel gets the higher z order, above the panels of the other seats.
constexpr int kOwnPanelZ = 70;
constexpr int kOtherPanelZ = 65;

// Keys each anchor by the slot it names. If two anchors name the same slot, the later one replaces
// the earlier.
std::map<int, MJTablePos> bySlot(std::initializer_list<MJTablePos> anchors) {
    std::map<int, MJTablePos> map;
    for (const MJTablePos& anchor : anchors) map[anchor.index] = anchor;
    return map;
}

}  // namespace

// Has to run before positions are asked for, because GetTableIndexPos finds nothing in empty maps.
void MJNetTableInfo::InitTablePoses() {
    const int middle = VisibleRect::center().x;
    // Only the bottom and top anchors follow the middle of the visible area; the side ones are
    // fixed. With a middle of 640, the bottom anchor lies at x 610.
    m_TablePosBeforeStart =
        bySlot({{kBottom, middle - 30, 95}, {kRight, 1050, 440}, {kTop, middle, 630}, {kLeft, 230, 440}});
    m_TablePosAfterStart = bySlot({{kBottom, 80, 180}, {kRight, 1210, 550}, {kTop, 980, 600}, {kLeft, 80, 500}});
}

// For a slot without an anchor it returns false and leaves x and y untouched, so callers that
// ignore the result must set them beforehand.
bool MJNetTableInfo::GetTableIndexPos(bool started, int index, int& x, int& y) const {
    const auto& anchors = started ? m_TablePosAfterStart : m_TablePosBeforeStart;
    const auto found = anchors.find(index);
    if (found == anchors.end()) return false;
    x = found->second.x;
    y = found->second.y;
    return true;
}

// Empty seats

Vec2 MJNetTableInfo::GetChairIDEmptySpritePos(int displayIndex) const {
    const int count = m_SitDownMaxChairCount;
    // At a table for two or three, some slots stay unused, so the index is translated into a slot.
    // With three chairs, index 2 becomes at(1, 3). With four chairs, or an index out of range, the
    // index itself serves as the slot.
    const bool skipsSlots = (count == 2 || count == 3) && displayIndex >= 1 && displayIndex <= count;
    // These zeros are the answer when the slot has no anchor.
    int x = 0, y = 0;
    GetTableIndexPos(false, skipsSlots ? screen_slot::at(displayIndex - 1, count) : displayIndex, x, y);
    return {x, y};
}

int MJNetTableInfo::GetMJEmptyChairIndexDisplayChairID(int displayIndex) const {
    // The base chair is returned as it is, even when negative; RefreshShowEmptySprite hides the
    // layer in that case.
    if (displayIndex == 1) return m_EmptyChairBaseChairID;
    const int count = m_SitDownMaxChairCount;
    // Counts on from the base chair and wraps once around the table. With four chairs and base 2,
    // index 2 gives chair 3, index 3 gives 4 and so 0, and index 4 gives 5 and so 1. The sum is 64
    // bits wide so that it cannot overflow an int.
    const int64_t chair = int64_t{m_EmptyChairBaseChairID} + displayIndex - 1;
    return chair < 0 ? chair + count : chair >= count ? chair - count : chair;
}

// Only stores the layers. Their visibility is set by the next RefreshShowEmptySprite.
void MJNetTableInfo::SetChairIdDestEmptySpriteMap(const std::map<int, CMJNetEmptyChairLayer*>& layers) {
    m_EmptyChairLayerMap = {layers.begin(), layers.end()};
}

void MJNetTableInfo::RefreshShowEmptySprite() {
    for (const auto& [displayIndex, layer] : m_EmptyChairLayerMap) {
        const int chair = GetMJEmptyChairIndexDisplayChairID(displayIndex);
        // A chair counts as empty when it has no panel, whatever the seat map says. This is why
        // the refresh has to follow each change of the panels.
        if (layer) layer->setVisible(chair >= 0 && !panelOf(chair));
    }
}

// Panels

void MJNetTableInfo::InitCreateAllChairLayer(engine::Node* layer) {
    // Panels left from an earlier scene would keep this one from getting its own.
    if (layer != m_ParentLayer) ClearGameScenes();
    // Must be set before the refresh, which adds new panels to this layer and does nothing while
    // it is null.
    m_ParentLayer = layer;
    RefreshNetChairUserLayers();
}

void MJNetTableInfo::RefreshNetChairUserLayers() {
    syncPanels(kOwnPanelZ, kOtherPanelZ);
}

// Removes the panels whose seat is gone, then makes those that are missing. Panels already there
// are left alone, so calling it again without a change of seats adds nothing.
void MJNetTableInfo::syncPanels(int ownZ, int otherZ) {
    if (!m_ParentLayer) return;
    // Walks a copy because removePanel erases from the map itself, which would invalidate the
    // loop's iterator.
    for (const auto& [chair, panel] : std::map(m_ChairLayerMap)) {
        if (!m_ChairInfoMap.contains(chair)) removePanel(chair);
    }
    for (const auto& [chair, seat] : m_ChairInfoMap) {
        if (panelOf(chair)) continue;
        auto* panel = engine::make<MJNetHouseChairLayer>();
        panel->SetNetHouseChairSelectLayerEvent(m_DefaultChairDestLayerListner);
        panel->SetChairInfo(seat.get());
        m_ChairLayerMap[chair] = m_ParentLayer->addChild(panel, seat->ISelf() ? ownZ : otherZ);
    }
    RefreshShowEmptySprite();
}

// Gives null for a chair without a panel, which callers use as the test for one.
MJNetHouseChairLayer* MJNetTableInfo::panelOf(int chair) const {
    const auto found = m_ChairLayerMap.find(chair);
    return found != m_ChairLayerMap.end() ? found->second.get() : nullptr;
}

void MJNetTableInfo::removePanel(int chair) {
    // The panel is taken off its parent while the map still has it. A chair without a panel is
    // simply passed over.
    if (auto* panel = panelOf(chair)) panel->removeFromParent();
    m_ChairLayerMap.erase(chair);
}

// Takes the first entry until none is left, since each removal erases from the map. The parent
// layer is kept, so a later refresh can fill it again.
void MJNetTableInfo::ClearGameScenes() {
    while (!m_ChairLayerMap.empty()) removePanel(m_ChairLayerMap.begin()->first);
    RefreshShowEmptySprite();
}

void MJNetTableInfo::AdjuestAllChildLayerPosition_On_game_Start_End() {
    // Every seat, not only those with a panel: a panel made later would stand at its seat's old place.
    for (const auto& [chair, seat] : m_ChairInfoMap) {
        // The position depends on whether a hand is running, so m_GameStarted must have its new
        // value before this method is called. All seats are done before the panels below are moved
        // to them.
        seat->InitPosInfo(m_UserSelfChairIndex, m_SitDownMaxChairCount, m_GameStarted);
    }
    for (const auto& [chair, panel] : m_ChairLayerMap) panel->AdjuestCenterPostion();
}

void MJNetTableInfo::CheckAllChairLayer_TouxiangShow() {
    for (const auto& [chair, panel] : m_ChairLayerMap) panel->Check_TouxiangShow();
}

void MJNetTableInfo::On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& file) {
    for (const auto& [chair, panel] : m_ChairLayerMap) panel->On_AndroidNotifyDownloadFileSuccess(url, file);
}

void MJNetTableInfo::setTabReadyShow(uint32_t userId, bool show) {
    // Searches from the highest chair down. If a user were listed at chairs 1 and 3, the panel of
    // chair 3 would get the tip.
    const auto last = std::find_if(m_ChairInfoMap.rbegin(), m_ChairInfoMap.rend(),
                                   [&](const auto& entry) { return entry.second->getUserID() == userId; });
    if (last == m_ChairInfoMap.rend()) return;
    if (auto* panel = panelOf(last->first)) panel->ShowReadyTip(show);
}

void MJNetTableInfo::RefreshText() {
    for (const auto& [chair, seat] : m_ChairInfoMap) {
        // The amount is taken from the seat, so a new score has to be stored there before this is
        // called.
        if (auto* panel = panelOf(chair)) panel->RefreshText(seat->GetDisplayMoney());
    }
}

// Gives only the panels of chairs that were dealt into the hand, as noted by OnGamePlayStartMsg.
// The pointers are good only as long as the panels are.
std::map<int, MJNetHouseChairLayer*> MJNetTableInfo::GetActiveGamePlayTableLayerInfoMap() const {
    std::map<int, MJNetHouseChairLayer*> panels;
    for (const auto& [chair, panel] : m_ChairLayerMap) {
        if (m_ActiveGamePlayChairMap.contains(chair)) panels[chair] = panel;
    }
    return panels;
}

// Taps

void MJNetTableInfo::SetDefaultChairDestLayerListner(INetHouseChairSelectLayerEvent* listener) {
    // Affects only panels made from now on; syncPanels hands it to each new one.
    m_DefaultChairDestLayerListner = listener;
}

void MJNetTableInfo::SetAllChairDestLayerListner(INetHouseChairSelectLayerEvent* listener) {
    // The first listener also becomes the default if none was set, so that panels made later do
    // not go without. A default already set is kept.
    if (!m_DefaultChairDestLayerListner) m_DefaultChairDestLayerListner = listener;
    for (const auto& [chair, panel] : m_ChairLayerMap) panel->SetNetHouseChairSelectLayerEvent(listener);
}

bool MJNetTableInfo::touchPanels(bool (MJNetHouseChairLayer::*phase)(Vec2), Vec2 point) {
    // Walks a copy: a listener may change the panels.
    for (const auto& [chair, panel] : std::map(m_ChairLayerMap)) (panel.get()->*phase)(point);
    // The panels' own answers are dropped, so the touch is reported as taken even when there are
    // no panels.
    return true;
}

// All four phases go through touchPanels with the point unchanged, and every panel present gets
// the call, whether or not the point lies on it.
bool MJNetTableInfo::Outer_TouchBegan(Vec2 point) {
    return touchPanels(&MJNetHouseChairLayer::Outer_TouchBegan, point);
}

bool MJNetTableInfo::Outer_TouchMoved(Vec2 point) {
    return touchPanels(&MJNetHouseChairLayer::Outer_TouchMoved, point);
}

bool MJNetTableInfo::Outer_TouchEnded(Vec2 point) {
    return touchPanels(&MJNetHouseChairLayer::Outer_TouchEnded, point);
}

bool MJNetTableInfo::Outer_TouchCancelled(Vec2 point) {
    return touchPanels(&MJNetHouseChairLayer::Outer_TouchCancelled, point);
}
