#pragma once

#include "createroom/TabbedCreateRoomLayer.h"

/// The create-room screen of the edition with short Chaoshan rooms and a concealed-hand tab. No screen opens it.
class DingpuCreateRoomLayer : public TabbedCreateRoomLayer {
public:
    static engine::Scene* scence() { return engine::Scene::holding(create()); }
    static DingpuCreateRoomLayer* create() { return engine::make<DingpuCreateRoomLayer>(); }
    DingpuCreateRoomLayer();

private:
    void InitChildLayers();
    void InitChaoShanMJLayer();        ///< Chaoshan mahjong.
    void InitChaoShanGuipaiLayer();    ///< Chaoshan mahjong with wild tiles.
    void InitTuiDaohuLayer();          ///< Push-down mahjong.
    void InitGuangDongMenQIngLayer();  ///< Guangdong concealed-hand mahjong.
};
