/*
 * Builds the small actions from which table animations are put together, along with the hidden
 * nodes they act on. Nothing is shown or played when a function here is called; that happens when
 * the returned step is reached. Sprites, tiles and cards are therefore added invisible and wait
 * for a show step. Tiles are passed by unique_ptr, and the step that ends a tile's life takes it
 * over.
 */
#include "table/AnimationSteps.h"

#include "app/BackGroundSoundUtils.h"
#include "engine/Engine.h"
#include "mahjong/logic/Tiles.h"
#include "mahjong/model/MJNetChairInfo.h"
#include "table/TableLayering.h"

using namespace engine;

namespace steps {
namespace {

ActionPtr nameTile(int sex, int tile) {
    // The suit of anything else would be taken for a claim.
    if (!tiles::isId(tile)) return act::delay(0);
    const int kind = tiles::kindOf(tile);
    return PlayGameSound({.sex = sex, .value = tiles::rankOf(kind), .kind = tiles::suitOf(kind)});
}

}  // namespace

ActionPtr show(Node* node) {
    return act::on(node, act::show());
}

ActionPtr remove(Node* node) {
    return act::on(node, act::removeSelf());
}

ActionPtr ShowMJPukeInfo(const Tile& tile) {
    return show(tile.GetLayer());
}

ActionPtr Delete_PukeInfo(std::unique_ptr<Tile> tile) {
    if (!tile) return act::delay(0);
    ActionPtr step = remove(tile->GetLayer());
    // The tile object dies with this call, but its layer must stay until the step runs. The step
    // is built first because it needs the layer.
    tile->leaveOnScreen();
    return step;
}

ActionPtr flyTo(std::unique_ptr<Tile> tile, Vec2 target) {
    // The tile must not be null. A braced list is evaluated from left to right, so the first two
    // steps read the tile before the last one moves it away.
    return act::sequence({
        ShowMJPukeInfo(*tile),
        act::on(tile->GetLayer(), act::moveTo(0.2, target)),
        Delete_PukeInfo(std::move(tile)),
    });
}

ActionPtr play(Node* sprite, std::vector<std::string> pictures, double secondsPerFrame) {
    return act::on(sprite, act::animate(std::move(pictures), secondsPerFrame, true));
}

ActionPtr PlayGameSound(soundRef call) {
    // The call is copied into the step, as it may run long after the caller's value is gone. Note
    // that kind goes before value here, unlike in the struct.
    return act::call([call] { BackGroundSoundUtils::GetInstance()->playChupaiSound(call.sex, call.kind, call.value); });
}

ActionPtr PlayGameSoundByName(std::string name) {
    return act::call([name = std::move(name)] { BackGroundSoundUtils::GetInstance()->PlayEffect(name); });
}

ActionPtr PlayChuPaiManSound(int tile) {
    return nameTile(1, tile);
}

ActionPtr PlayChuPaiWomanSound(int tile) {
    return nameTile(0, tile);
}

ActionPtr clickSound() {
    return PlayGameSoundByName("music/majiang/common/audio_card_click.mp3");
}

ActionPtr discardSound() {
    return PlayGameSoundByName("music/majiang/common/audio_card_out.mp3");
}

ActionPtr nameDiscard(const MJNetChairInfo& seat, int tile) {
    // The voice is chosen when the step is built, so a later change to the seat does not affect
    // it.
    return seat.getSex() ? PlayChuPaiManSound(tile) : PlayChuPaiWomanSound(tile);
}

std::vector<std::string> frames(const char* pattern, int first, int last) {
    std::vector<std::string> pictures;
    // Both ends are included: 1 to 3 gives three names, and a last below first gives an empty
    // list.
    for (int number = first; number <= last; ++number) pictures.push_back(format(pattern, number));
    return pictures;
}

Node* addHiddenSprite(Node& parent, const std::string& picture, Vec2 position, int z) {
    Sprite* sprite = parent.addChildAt(make<Sprite>(picture), position, z);
    sprite->setVisible(false);
    return sprite;
}

// The caller owns the result and passes it on to flyTo or Delete_PukeInfo.
std::unique_ptr<Tile> addHiddenTile(Node& parent, int value, Tile::View view, Vec2 position, int z) {
    auto tile = Tile::NewInstance(value, &parent, view, z);
    tile->SetPosition(position);
    tile->SetVisible(false);
    return tile;
}

Node* addTileCard(Node& parent, int tile, Vec2 position) {
    Node* card = parent.addChildAt(make<Node>(), position, table_z::kTileCard);
    card->setName("tileCard");
    card->setVisible(false);
    card->addChild(make<NineSlice>("youxichang/ui_ysc_floor_1.png", Size{100, 120}), table_z::kTile);
    // The tile object is dropped at once and its picture stays as a child of the card, so showing
    // or removing the card takes the tile along.
    Tile::NewInstance(tile, card, Tile::kStanding, table_z::kTile)->leaveOnScreen();
    return card;
}

}  // namespace steps
