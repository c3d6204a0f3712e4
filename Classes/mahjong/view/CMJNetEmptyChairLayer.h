#pragma once

#include "engine/scene/Layer.h"

/// Hears that the player wants to invite a friend to an empty chair.
class MJNetEmptyChairLayer_Send_Yaoqing_Lisnter : public virtual engine::Watchable {
public:
    virtual void OnEmptyChair_Send_Yaoqing() = 0;
};

/// The plate of an empty chair. Its origin is the plate's middle.
class CMJNetEmptyChairLayer : public engine::Layer {
public:
    static CMJNetEmptyChairLayer* create();
    CMJNetEmptyChairLayer();

    void SetLisnter(MJNetEmptyChairLayer_Send_Yaoqing_Lisnter* listener) { listener_ = listener; }
    /// The plate was tapped: invite.
    void OnMenuYaoqing();

private:
    engine::WeakPtr<MJNetEmptyChairLayer_Send_Yaoqing_Lisnter> listener_;
};
