/*
 * Draws a small card around the layer's origin: a dark backing, a frame, the winning tile and up
 * to three texts. create() passes the tile's data to the constructor and the two display flags
 * straight to addTexts, which are not kept, so the texts are laid out once.
 */
#include "room/overlays/MJAddCanHupaiPukeLayer.h"

#include "engine/Engine.h"
#include "mahjong/logic/Tiles.h"
#include "mahjong/view/MJNetTablePersonPukePai.h"

using namespace engine;

MJAddCanHupaiPukeLayer* MJAddCanHupaiPukeLayer::create(int kind, int copiesLeft, int fans, int bigWin, bool showFans,
                                                       bool showWinSize) {
    auto* card = make<MJAddCanHupaiPukeLayer>(kind, copiesLeft, fans, bigWin);
    card->addTexts(showFans, showWinSize);
    return card;
}

MJAddCanHupaiPukeLayer::MJAddCanHupaiPukeLayer(int kind, int copiesLeft, int fans, int bigWin)
    : m_NormalValue(kind), m_LeftCount(copiesLeft), m_Fanshu(fans), m_IsDahu(bigWin) {
    // Offset by half of 136 by 168, which centres the backing on the origin.
    addChildAt(make<ColorLayer>(Color{0, 0, 0, 160}, Size{136, 168}), {-68, -84}, 10);
    addChild(make<NineSlice>("youxichang/ui_ysc_floor_1.png", Size{140, 170}), 15);

    const auto tile =
        MJNetTablePersonPukePai::NewInstance(tiles::idOf(m_NormalValue, 1), this, MJNetTablePersonPukePai::kLying, 20);
    tile->SetPosition({0, 32});
    tile->setScale(1.3f);
    tile->leaveOnScreen();
}

void MJAddCanHupaiPukeLayer::addTexts(bool showFans, bool showWinSize) {
    constexpr int kTextZ = 18;
    // With fans shown the copies move left to (-34, -30); with the win size alone they sit at (0,
    // -30), above its line at -63; with neither, at (0, -45).
    const Vec2 copiesAt{showFans ? -34 : 0, showFans || showWinSize ? -30 : -45};
    addChildAt(make<Label>(format("剩%d张", m_LeftCount), 20), copiesAt, kTextZ);
    if (showFans) addChildAt(make<Label>(format("%d番", m_Fanshu), 20), {30, -30}, kTextZ);
    if (showWinSize) addChildAt(make<Label>(m_IsDahu ? "大胡" : "小胡", 24, Color{255, 255, 0}), {0, -63}, kTextZ);
}
