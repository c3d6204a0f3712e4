/*
 * Offers one button per tile kind, each showing two tiles of it, and reports the tapped kind or a
 * cancel to the listener. Without a listener a tap does nothing.
 */
#include "room/overlays/MJDaLiangZhangSelectLayer.h"

#include "mahjong/logic/Tiles.h"

MJDaLiangZhangSelectLayer* MJDaLiangZhangSelectLayer::create() {
    return engine::make<MJDaLiangZhangSelectLayer>();
}

MJDaLiangZhangSelectLayer::MJDaLiangZhangSelectLayer() : TileChoiceLayer(/*cancelX=*/1030, /*cancelScale=*/0.8f) {}

void MJDaLiangZhangSelectLayer::ResetNormalValueListSelect(const std::vector<int>& kinds) {
    m_NormalValueList = kinds;
    clearOptions();
    // Options run leftwards from the first kind: three kinds stand at 900, 760 and 620.
    float x = 900;
    for (const int kind : m_NormalValueList) {
        engine::Button* option = addOption(x, std::vector(2, tiles::idOf(kind, 1)));
        // Narrows the frame in width alone, as the group has two tiles.
        option->setScale(0.65f, 1);
        option->onClick([this, kind] { OnMenuSelectDachu(kind); });
        x -= 140;
    }
}

void MJDaLiangZhangSelectLayer::OnMenuSelectDachu(int kind) {
    if (m_Lisnter) m_Lisnter->OnMj_DaLiangZhang_Select_Dachu_Data_List(kind);
}

void MJDaLiangZhangSelectLayer::OnMenuCancel() {
    if (m_Lisnter) m_Lisnter->OnMj_DaLiangZhang_Select_Event_Cancel();
}
