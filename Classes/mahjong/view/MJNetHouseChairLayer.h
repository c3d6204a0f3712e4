#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}
class MJNetChairInfo;

/// Hears of taps on the seat panels.
class INetHouseChairSelectLayerEvent : public virtual engine::Watchable {
public:
    virtual void OnSelectChairLayer(int chair) = 0;
};

/// The panel of an occupied chair: avatar, score, nickname and ready mark. Its origin is the seat's centre.
class MJNetHouseChairLayer : public engine::Layer {
public:
    /// Binds the seat and builds the panel. A panel may outlive its seat.
    void SetChairInfo(MJNetChairInfo* seat);
    void SetNetHouseChairSelectLayerEvent(INetHouseChairSelectLayerEvent* listener) { listener_ = listener; }

    /// Shows another score.
    void RefreshText(int score);
    void ShowReadyTip(bool show);
    /// Shows the ready mark exactly while the seat is ready.
    void RefreshReadyTipShow();
    /// Replaces the default avatar once the player's own picture has been downloaded.
    void Check_TouxiangShow();
    void On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& file);

    /// The seat's screen slot; 0 without a seat.
    int GetRealIndex() const;
    engine::Vec2 GetLayerCenterPosition() const;
    /// Moves the panel to the seat's centre.
    void AdjuestCenterPostion();
    engine::Vec2 GetReadyTipPos() const;
    /// The plate's rectangle in the parent.
    engine::Rect GetWaikeRect() const;

    // Touches that the table hands on, in the parent's coordinates. All are claimed.

    bool Outer_TouchBegan(engine::Vec2 point);
    bool Outer_TouchMoved(engine::Vec2) { return true; }
    bool Outer_TouchEnded(engine::Vec2) { return true; }
    bool Outer_TouchCancelled(engine::Vec2) { return true; }

private:
    engine::Node* CreateUserFaceImgSprite();

    engine::WeakPtr<MJNetChairInfo> seat_;
    engine::WeakPtr<INetHouseChairSelectLayerEvent> listener_;
    engine::Node* plate_ = nullptr;
    engine::Node* readyMark_ = nullptr;
    engine::Node* head_ = nullptr;
    engine::Label* score_ = nullptr;
    bool headLoaded_ = false;
};
