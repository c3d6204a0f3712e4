#pragma once

#include <map>

#include "engine/actions/Actions.h"
#include "widgets/ZFModelLayer.h"

namespace engine {
class Warmup;
}

/// "Catching birds": turns up a won hand's bird tiles one by one, counts the hits and goes.
class ZhuaNiaoLayer : public ZFModelLayer {
public:
    static ZhuaNiaoLayer* create();
    ZhuaNiaoLayer();

    /// Starts the reveal. `hits` gives 1 for a tile that hit.
    void getZNResult(const std::vector<int>& birds, const std::map<int, int>& hits);
    /// Makes ready the pictures and the sound of any reveal, so that it starts smoothly.
    static void prepare(engine::Warmup& warmup);

private:
    void initLayer();
    engine::ActionPtr turnUp(engine::Node* tile, bool hit);
    /// Marks a tile that hit.
    void selectBird(const engine::Node& tile);
    /// Shows the number of hits.
    void showZNResult(int hitCount);
    void FD_RealLeave() { removeFromParent(); }

    engine::Node* tileRow_ = nullptr;
    engine::Node* resultPlate_ = nullptr;
};
