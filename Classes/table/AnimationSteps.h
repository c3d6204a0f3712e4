#pragma once

// The steps that the table's animations are made of. A step holds whatever it acts on, so it is harmless when its
// node has already left the screen, and leaks nothing when it is never reached.

#include "engine/actions/Actions.h"
#include "mahjong/view/MJNetTablePersonPukePai.h"

class MJNetChairInfo;

/// One spoken call, as `BackGroundSoundUtils::playChupaiSound` takes it.
struct soundRef {
    int sex = 0;  ///< 1 for a man.
    int value = 0;
    int kind = 0;
};

namespace steps {

using Tile = MJNetTablePersonPukePai;
using engine::ActionPtr;

ActionPtr show(engine::Node* node);
ActionPtr remove(engine::Node* node);
/// Shows a tile ("puke").
ActionPtr ShowMJPukeInfo(const Tile& tile);
/// Takes over a tile, which stays on the screen until this step. Does nothing for null.
ActionPtr Delete_PukeInfo(std::unique_ptr<Tile> tile);
/// Shows a hidden tile, moves it to `target` and deletes it there.
ActionPtr flyTo(std::unique_ptr<Tile> tile, engine::Vec2 target);
/// Plays the pictures once on a sprite.
ActionPtr play(engine::Node* sprite, std::vector<std::string> pictures, double secondsPerFrame);

/// Speaks a call.
ActionPtr PlayGameSound(soundRef call);
/// Plays an effect.
ActionPtr PlayGameSoundByName(std::string name);
/// Names a discarded ("chupai") tile in a man's or a woman's voice.
ActionPtr PlayChuPaiManSound(int tile);
ActionPtr PlayChuPaiWomanSound(int tile);
/// The same in the voice of the seat's player.
ActionPtr nameDiscard(const MJNetChairInfo& seat, int tile);
/// A tile is picked up, and put down.
ActionPtr clickSound();
ActionPtr discardSound();

/// The pictures that a pattern with one %d names for the numbers `first` to `last`.
std::vector<std::string> frames(const char* pattern, int first, int last);

/// Adds a sprite that waits for its `show` step.
engine::Node* addHiddenSprite(engine::Node& parent, const std::string& picture, engine::Vec2 position, int z);
/// Adds a tile that waits for its step.
std::unique_ptr<Tile> addHiddenTile(engine::Node& parent, int value, Tile::View view, engine::Vec2 position, int z);
/// Adds a hidden card that shows one tile upright, for a discard or a flower.
engine::Node* addTileCard(engine::Node& parent, int tile, engine::Vec2 position);

}  // namespace steps
