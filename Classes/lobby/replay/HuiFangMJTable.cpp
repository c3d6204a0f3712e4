/*
 * Fills the table model from a past deal and draws it. SetInitData_H has to come first, as it
 * creates the seats; InitCreateAllChairLayer_H then sets the layer into which
 * ReCreateAllPukeLayer_H draws the tiles.
 */
#include "lobby/replay/HuiFangMJTable.h"

namespace {

constexpr int kOwnPanelZ = 40;
constexpr int kOtherPanelZ = 25;

}  // namespace

void HuiFangMJTable::SetInitData_H(Deal deal) {
    ClearAllData_H();
    deal_ = std::move(deal);
    m_UserSelfChairIndex = deal_.ownChair;
    m_SitDownMaxChairCount = deal_.count;
    m_GameStarted = true;

    for (const auto& [chair, userId] : deal_.userByChair) {
        MJ_GameTable_USerItemInfo user;
        user.nickname.assign(deal_.nicknameByChair[chair]);
        MJNetChairInfo& seat = occupy(chair);
        seat.SetReadedUserItemInfo(user);
        // `hands` has kMaxChairs entries; a chair outside them must not index it.
        if (chair >= 0 && chair < kMaxChairs) seat.ResetInHandPukeValueList(deal_.hands[chair]);
    }
}

void HuiFangMJTable::InitCreateAllChairLayer_H(engine::Node* layer) {
    m_ParentLayer = layer;
    RefreshNetChairUserLayers_H();
}

void HuiFangMJTable::RefreshNetChairUserLayers_H() {
    syncPanels(kOwnPanelZ, kOtherPanelZ);
}

void HuiFangMJTable::ReCreateAllPukeLayer_H() {
    for (const auto& [chair, seat] : m_ChairInfoMap) seat->RegenerateInHandPukeLayer(m_ParentLayer, true, 0);
}
