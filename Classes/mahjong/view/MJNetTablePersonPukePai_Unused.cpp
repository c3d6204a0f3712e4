/*
 * Changes a tile that already exists: a new value by a full rebuild, a new height through
 * SetPosition, a rotation part by part.
 */
#include "mahjong/view/MJNetTablePersonPukePai.h"

void MJNetTablePersonPukePai::ResetValue(int value, engine::Node* parent, int view) {
    constexpr int kRebuiltZ = 20;
    // Stored first, because the rebuild picks its pictures by it.
    value_ = value;
    ReCreatePukeLayer(parent, view, kRebuiltZ);
}

void MJNetTablePersonPukePai::SetPositionY(int y) {
    SetPosition({GetPosition().x, y});
}

void MJNetTablePersonPukePai::setRotation(int degrees) {
    if (!holder_) return;
    for (engine::Node* part : holder_->children()) part->setRotation(degrees);
    fitOverlayToBody();
}
