// The finger on the own hand: a touch raises a tile; a second one, or a drag upwards, asks to discard it.

#include <cmath>

#include "mahjong/model/MJNetChairInfo.h"

using engine::Vec2;

namespace {

using Tile = MJNetTablePersonPukePai;

/// A dragged tile that is let go this high is discarded.
constexpr float kDiscardY = 140;
/// Below this, the empty place under a raised tile counts as the tile.
constexpr float kHandTopY = 100;
/// A finger that has risen this far is taken to be dragging, and must hit another tile squarely to raise it.
constexpr float kDragRise = 10;
constexpr Vec2 kLift{0, MJNetChairInfo::GetSelectedPukeAddHeight()};

Vec2 truncated(Vec2 offset) {
    return {std::trunc(offset.x), std::trunc(offset.y)};
}

}  // namespace

void MJNetChairInfo::TouchBegan(Vec2 point) {
    if (hasWon()) return;
    touch_ = {};
    touch_.begin = point;
    if (mayDiscard() && JudePtTouchBeginSelectPuke(raised_, point)) {
        requestDiscard();
    } else {
        raised_ = kNothingRaised;
        raiseTileAt(point, &Tile::Select);
        touch_.active = true;
    }
    refreshRaise();
}

void MJNetChairInfo::TouchMoved(Vec2 point) {
    if (!touch_.active) return;
    if (!mayDiscard()) {
        raiseTileAt(point, &Tile::Select);
        refreshRaise();
        return;
    }

    // The tile that this touch began on is not given up lightly: the finger may be pulling it out.
    const bool onFirstTile = raised_ != kNothingRaised && touch_.grab == touch_.begin;
    const Vec2 travel = truncated(point - touch_.begin);
    const bool pullingOut = onFirstTile && std::abs(travel.y) > std::abs(travel.x);
    const bool risen = onFirstTile && point.y > touch_.begin.y + kDragRise;
    if (!pullingOut && raiseTileAt(point, risen ? &Tile::SmallSelect : &Tile::Select)) {
        refreshRaise();
    } else if (Tile* tile = handSprite(raised_)) {
        tile->SetPosition(handHomes_.at(raised_) + truncated(point - touch_.grab) + kLift);
    }
}

void MJNetChairInfo::TouchEnded(Vec2 point) {
    if (hasWon()) {
        raised_ = kNothingRaised;
        touch_.grabbed = false;
        RefreshSelectedPukeDisplayStatus();
        return;
    }
    if (touch_.active && touch_.grabbed && point.y >= kDiscardY && listener_) requestDiscard();
    touch_.active = touch_.grabbed = false;
    refreshRaise();
}

void MJNetChairInfo::TouchCancelled(Vec2) {
    touch_ = {};
    raised_ = kNothingRaised;
    refreshRaise();
}

bool MJNetChairInfo::JudePtTouchBeginSelectPuke(int position, Vec2 point) const {
    const Tile* tile = handSprite(position);
    if (!tile) return false;
    const engine::Rect column = tile->GetTouchSelectRect();
    return tile->Select(point) || (point.y < kHandTopY && point.x >= column.origin.x && point.x <= column.right());
}

void MJNetChairInfo::RefreshSelectedPukeDisplayStatus() {
    for (const auto& [position, tile] : handSprites_) {
        tile->setSelected(false);
        if (!ISelf()) continue;
        tile->setScale(position == raised_ ? 1.1f : 1);
        tile->ReOrder(position == raised_ ? 80 : 60 + position);
    }
}

void MJNetChairInfo::RefreshSelectedInTopPukeHeightPos() {
    for (const auto& [position, tile] : handSprites_) {
        tile->SetPosition(handHomes_.at(position) + (position == raised_ ? kLift : Vec2{}));
    }
    reportRaisedTile();
}

void MJNetChairInfo::refreshRaise() {
    RefreshSelectedPukeDisplayStatus();
    RefreshSelectedInTopPukeHeightPos();
}

void MJNetChairInfo::reportRaisedTile() {
    if (!listener_) return;
    const Tile* tile = handSprite(raised_);
    listener_->OnMJChairSelectPuke_Change_Show_Select_Self_Top_Valuex(tile ? tile->GetValueX() : tiles::kNoTile);
}

Tile* MJNetChairInfo::handSprite(int position) const {
    const auto found = handSprites_.find(position);
    return found != handSprites_.end() ? found->second.get() : nullptr;
}

bool MJNetChairInfo::mayDiscard() const {
    return listener_ && listener_->OnMJChairSelectPuke_Chair_Current_Can_Out_MJ_Puke();
}

/// Raises the frontmost other tile under the finger, if there is one.
bool MJNetChairInfo::raiseTileAt(Vec2 point, HitTest hit) {
    const auto found = std::find_if(handSprites_.rbegin(), handSprites_.rend(), [&](const auto& entry) {
        return entry.first != raised_ && (*entry.second.*hit)(point);
    });
    if (found == handSprites_.rend()) return false;
    raised_ = found->first;
    touch_.grab = point;
    touch_.grabbed = true;
    return true;
}

void MJNetChairInfo::requestDiscard() {
    // While a claim is animated the sprites lag behind the hand list, so go by the tile that the player sees.
    const Tile* tile = handSprite(raised_);
    const auto held = tile ? std::ranges::find(hand_, tile->GetValueX()) : hand_.end();
    if (held != hand_.end()) listener_->OnMJChairSelectPuke_ChupaiEvent(this, held - hand_.begin());
    raised_ = kNothingRaised;
}
