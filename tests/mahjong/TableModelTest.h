#pragma once

#include "mahjong/model/MJNetGamePlayLogic.h"
#include "mahjong/model/MJNetTableInfo.h"
#include "tests/support/GameTest.h"
#include "tests/support/TablePackets.h"

/// The registry's table, over an empty layer that stands for the table scene.
class TableModelTest : public GameTest {
protected:
    using Tile = MJNetTablePersonPukePai;
    using TileIds = std::vector<int>;

    MJNetGamePlayLogic& registry() { return *MJNetGamePlayLogic::GetInstance(); }
    MJNetTableInfo& table() { return *registry().GetEnteredNetTable(); }
    MJNetChairInfo& seat(int chair) { return *table().GetChairInfoById(chair); }

    /// The shown sprites with that picture, in drawing order.
    std::vector<engine::Sprite*> sprites(const std::string& picture) {
        auto found = all<engine::Sprite>();
        std::erase_if(found, [&](engine::Sprite* sprite) { return sprite->picture() != picture; });
        return found;
    }

    /// The face of a tile, or null.
    engine::Sprite* face(int tile, int view) { return shownPicture(Tile::GetPukePaiSpriteImg(tile, view)); }

    /// Where the middle of a node is on the screen.
    static engine::Vec2 placeOf(engine::Node* node) {
        return node ? node->boundsOnScreen().middle() : engine::Vec2{-1, -1};
    }

    engine::RefPtr<engine::Layer> layer = show(engine::make<engine::Layer>());
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}
