/*
 * Offers the possible runs as buttons and reports the chosen one, together with the claimed tile,
 * to the listener. A button holds just its option number; the run is looked up in the map that
 * ResetEatSelect refills.
 */
#include "room/overlays/MJEatSelectLayer.h"

MJEatSelectLayer* MJEatSelectLayer::create() {
    return engine::make<MJEatSelectLayer>();
}

MJEatSelectLayer::MJEatSelectLayer() : TileChoiceLayer(/*cancelX=*/1000, /*cancelScale=*/1) {}

void MJEatSelectLayer::ResetEatSelect(int claimedTile, const std::vector<MJEatPukeData>& runs) {
    m_EatValue = claimedTile;
    m_EatPukeDataMap.clear();
    clearOptions();
    for (int option = 0; option < std::ssize(runs); ++option) {
        m_EatPukeDataMap[option] = runs[option];
        // Options go leftwards in steps of 200: three runs stand at 850, 650 and 450.
        addOption(850 - 200 * option, runs[option].m_ValueList)->onClick([this, option] { OnMenuSelectEat(option); });
    }
}

void MJEatSelectLayer::OnMenuSelectEat(int option) {
    const auto found = m_EatPukeDataMap.find(option);
    if (found == m_EatPukeDataMap.end() || !m_Lisnter) return;
    const std::vector<int> run = found->second.m_ValueList;  // The listener may replace the options.
    m_Lisnter->OnMj_Eat_Select_Eat_Data_List(m_EatValue, run);
}

void MJEatSelectLayer::OnMenuCancel() {
    if (m_Lisnter) m_Lisnter->OnMj_Eat_Select_Event_Cancel();
}
