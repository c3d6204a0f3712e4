#pragma once

#include "createroom/TabbedCreateRoomLayer.h"

/// The create-room screen of the edition with five Jiangxi rule sets. No screen opens it.
class SaiwenCreateRoomLayer : public TabbedCreateRoomLayer {
public:
    static engine::Scene* scence() { return engine::Scene::holding(create()); }
    static SaiwenCreateRoomLayer* create() { return engine::make<SaiwenCreateRoomLayer>(); }
    SaiwenCreateRoomLayer();

private:
    void InitChildLayers();
    void InitNingDouLayer();           ///< Ningdu mahjong.
    void InitShichengFangHuLayer();    ///< Shicheng "fanghu" mahjong.
    void InitShichengXunBaoLayer();    ///< Shicheng treasure-hunt mahjong.
    void InitShichengHongZhongayer();  ///< Shicheng mahjong with a replacement draw for red dragons.
    void InitYihuangayer();            ///< Yihuang mahjong.
};
