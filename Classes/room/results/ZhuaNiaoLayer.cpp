/*
 * Turns up the bird tiles one after another, marks the hits, writes their number and removes the
 * layer. The constructor loads the layout, so the tile row and the result plate exist before
 * `getZNResult` runs. That method builds one long sequence of actions which sets the pace of the
 * whole reveal; only the marker of a hit runs on a timer of its tile.
 */
#include "room/results/ZhuaNiaoLayer.h"

#include "app/BackGroundSoundUtils.h"
#include "engine/Engine.h"
#include "engine/scene/Warmup.h"
#include "mahjong/logic/Tiles.h"
#include "mahjong/view/MJNetTablePersonPukePai.h"
#include "room/DialogParts.h"

using namespace engine;

namespace {

constexpr int kLayoutTag = 10086;
constexpr float kTileY = 130;
constexpr Color kMissTint{80, 80, 80};
constexpr const char* kLayout = "zhuama.csb";
constexpr const char* kMarker = "imges/majinag/zhuaNiao/ui_zhuaniao_2.png";
constexpr const char* kHitSound = "music/majiang/common/audio_ready.mp3";

Sprite* birdTile(int bird) {
    return make<Sprite>(MJNetTablePersonPukePai::GetPukePaiSpriteImg(bird, MJNetTablePersonPukePai::kStanding));
}

/// The marker covers the tile.
float markerScale(const Node& tile, const Node& marker) {
    // A marker without a width would mean dividing by 0, so it keeps scale 1. A tile 60 wide and a
    // marker 120 wide would give 0.5.
    return marker.size().width > 0 ? tile.size().width / marker.size().width : 1;
}

}  // namespace

ZhuaNiaoLayer* ZhuaNiaoLayer::create() {
    return make<ZhuaNiaoLayer>();
}

ZhuaNiaoLayer::ZhuaNiaoLayer() {
    initLayer();
}

void ZhuaNiaoLayer::initLayer() {
    Node* layout = addDimmedLayout(kLayout, 100);
    layout->setTag(kLayoutTag);
    tileRow_ = layout->require("ui_tk_floor_2_1");
    resultPlate_ = layout->require("Image_3");
}

void ZhuaNiaoLayer::getZNResult(const std::vector<int>& birds, const std::map<int, int>& hits) {
    // Without birds the sequence still runs: after a second the plate says that nothing was hit,
    // and 1.5 seconds later the layer goes.
    Actions steps{act::delay(1.0)};
    int hitCount = 0;
    // Counted in tile widths from the row's middle to the tile's middle: three birds take -1, 0
    // and 1, four take -1.5 to 1.5. The cast comes before the subtraction, since the unsigned size
    // would wrap round below 0.
    float placeFromMiddle = (1 - static_cast<float>(birds.size())) / 2;
    for (const int bird : birds) {
        // Only the value 1 is a hit; a bird that is missing from the map reads as 0.
        const bool hit = valueOrEmpty(hits, bird) == 1;
        hitCount += hit;
        Sprite* tile = birdTile(bird);
        tileRow_->addChildAt(tile, {tileRow_->size().width / 2 + placeFromMiddle++ * tile->size().width, kTileY}, 1);
        tile->setScale(2.5);
        // Each tile waits unseen at 2.5 times its size until `turnUp` shows it and shrinks it to
        // 0.85 and then back to 1.
        tile->setVisible(false);
        if (!hit) tile->setColor(kMissTint);
        steps.push_back(act::on(tile, turnUp(tile, hit)));
    }
    // Each tile holds the sequence for 0.35 seconds, so with three birds the count comes after
    // about 2.05. The last tile's marker follows 0.2 later, well within the pause below.
    steps.push_back(act::call([this, hitCount] { showZNResult(hitCount); }));
    steps.push_back(act::delay(1.5));
    steps.push_back(act::call([this] { FD_RealLeave(); }));
    runAction(act::sequence(std::move(steps)));
}

ActionPtr ZhuaNiaoLayer::turnUp(Node* tile, bool hit) {
    Actions steps{act::show(), act::scaleTo(0.15, 0.85f), act::scaleTo(0.1, 1)};
    if (hit) {
        steps.push_back(act::call([] { BackGroundSoundUtils::GetInstance()->PlayEffect(kHitSound); }));
    }
    steps.push_back(act::delay(0.1));
    if (hit) {
        // On the tile's own timer, so that the next tile does not wait for it.
        steps.push_back(
            act::call([this, tile] { tile->scheduleOnce("mark", 0.2, [this, tile] { selectBird(*tile); }); }));
    }
    return act::sequence(std::move(steps));
}

void ZhuaNiaoLayer::prepare(Warmup& warmup) {
    warmup.picturesOf(*loadLayout(kLayout));
    // Every tile's face has the same size.
    warmup.picture(kMarker, markerScale(*birdTile(tiles::idOf(tiles::kKinds[0])), *make<Sprite>(kMarker)));
    warmup.sound(kHitSound);
}

void ZhuaNiaoLayer::selectBird(const Node& tile) {
    // The tile is a child of the same row, so its position can be used as it is; depth 2 puts the
    // marker above the tile's 1.
    Sprite* marker = tileRow_->addChildAt(make<Sprite>(kMarker), tile.position(), 2);
    marker->setScale(markerScale(tile, *marker));
}

void ZhuaNiaoLayer::showZNResult(int hitCount) {
    const std::string text = hitCount > 0 ? format("中 %d 马", hitCount) : "没有抓中马";
    resultPlate_->addChildAt(make<Label>(text, 50), resultPlate_->size().middle());
}
