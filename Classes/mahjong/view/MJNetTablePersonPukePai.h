#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Warmup;
}

/// One drawn tile. Its parts hang under one holder node, which leaves the screen when the tile is destroyed.
class MJNetTablePersonPukePai {
public:
    /// The direction that a tile is seen from.
    enum View { kStanding = 1, kLying, kFromRight, kFromLeft };
    /// Values that draw a tile without a face; use them with `kStanding`. The standing backs of the other players
    /// have the numbers of their screen slots.
    enum Back {
        kBlank = 1,
        kRightBack,
        kOppositeBack,
        kLeftBack,
        kOwnBack,
        kLyingBack = 8,
        kRightLyingBack = 12,
        kLeftLyingBack = 14,
    };

    /// `value` is a tile id or a `Back`. Without a parent the tile shows nothing and ignores every call.
    static std::unique_ptr<MJNetTablePersonPukePai> NewInstance(int value, engine::Node* parent, int view, int z);
    /// The face picture of a tile id in a view; the plain back when there is none.
    static std::string GetPukePaiSpriteImg(int value, int view);
    /// Makes ready the pictures of every kind of tile in a view, drawn at this scale.
    static void prepare(engine::Warmup& warmup, int view, float scale);

    explicit MJNetTablePersonPukePai(int value) : value_(value) {}
    MJNetTablePersonPukePai(const MJNetTablePersonPukePai&) = delete;
    MJNetTablePersonPukePai& operator=(const MJNetTablePersonPukePai&) = delete;
    ~MJNetTablePersonPukePai();

    /// Builds the tile's parts afresh.
    void ReCreatePukeLayer(engine::Node* parent, int view, int z);
    /// Hands the picture over to its parent for good: for tiles that never change, as in a dialog.
    void leaveOnScreen();

    /// The tile id or back.
    int GetValueX() const { return value_; }
    /// The holder, for actions.
    engine::Node* GetLayer() const { return holder_; }
    engine::Vec2 GetPosition() const;
    void SetPosition(engine::Vec2 position);
    void SetVisible(bool visible);
    /// Changes the z order.
    void ReOrder(int z);
    void setScale(float factor);
    /// Dims the tile.
    void setSelected(bool selected);
    /// Tints the face yellow: the tile of a meld that came from another player.
    void SetShowPengFromChairIDShow(int on);
    /// Shows or hides the wild mark.
    void SetIsLaziShow(bool show);

    // Hit tests in the parent's coordinates, on the unscaled body

    bool Select(engine::Vec2 point) const;
    /// Only the middle of the tile.
    bool SmallSelect(engine::Vec2 point) const;
    engine::Rect GetTouchSelectRect() const;

    // Not used by the game

    void ResetValue(int value, engine::Node* parent, int view);
    void SetPositionY(int y);
    void setRotation(int degrees);

private:
    void buildParts(int view);
    void fitOverlayToBody();
    engine::Rect bodyRect(float insetX, float insetY) const;

    int value_;
    engine::RefPtr<engine::Node> holder_;
    engine::RefPtr<engine::Node> body_, face_, overlay_, wildMark_;
    bool overlayFollowsBody_ = true;
};
