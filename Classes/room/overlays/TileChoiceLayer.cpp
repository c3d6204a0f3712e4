/*
 * Lays out tile groups with a frame button over each, and a cancel button beside them. Derived
 * layers fill the row through addOption and attach their own click handlers to the button it
 * returns.
 */
#include "room/overlays/TileChoiceLayer.h"

#include "mahjong/view/MJNetTablePersonPukePai.h"
#include "room/DialogParts.h"

using namespace engine;

namespace {

constexpr Vec2 kAreaOrigin{0, 60};
constexpr float kRowY = 200;
constexpr float kTileStep = 52;

}  // namespace

TileChoiceLayer::TileChoiceLayer(float cancelX, float cancelScale)
    : m_SelectLayer(addChildAt(make<Node>(), kAreaOrigin, 15)) {
    Button* cancel =
        imageButton("youxichang/menu/cancel1.png", "youxichang/menu/cancel2.png", [this] { OnMenuCancel(); });
    addChildAt(cancel, kAreaOrigin + Vec2{cancelX, kRowY}, 10)->setScale(cancelScale);
}

void TileChoiceLayer::clearOptions() {
    // The cancel button survives this, because it hangs from the layer itself and not from
    // m_SelectLayer.
    m_SelectLayer->removeAllChildren();
}

Button* TileChoiceLayer::addOption(float x, const std::vector<int>& tiles) {
    // Centres the group on x: three tiles at x = 850 stand at 798, 850 and 902.
    float tileX = x - kTileStep * (static_cast<float>(tiles.size()) - 1) / 2;
    for (const int id : tiles) {
        const auto tile =
            MJNetTablePersonPukePai::NewInstance(id, m_SelectLayer, MJNetTablePersonPukePai::kStanding, 20);
        tile->SetPosition({tileX, kRowY + 2});
        tile->setScale(0.6f);
        tile->leaveOnScreen();
        tileX += kTileStep;
    }
    return m_SelectLayer->addChildAt(make<Button>("youxichang/menu/eat_bk_kuang.png"), {x, kRowY}, 10);
}
