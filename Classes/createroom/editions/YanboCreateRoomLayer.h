#pragma once

#include "createroom/TabbedCreateRoomLayer.h"

/// The create-room screen of the edition with six Guangdong rule sets. No screen opens it.
class YanboCreateRoomLayer : public TabbedCreateRoomLayer {
public:
    static engine::Scene* scence() { return engine::Scene::holding(create()); }
    static YanboCreateRoomLayer* create() { return engine::make<YanboCreateRoomLayer>(); }
    YanboCreateRoomLayer();

private:
    void InitChildLayers();
    void InitGuangDongMJLayer();        ///< Guangdong mahjong.
    void InitGuangDongTuiDaohuLayer();  ///< Guangdong push-down mahjong.
    void InitHongZhongWangMJLayer();    ///< Red-dragon-king mahjong.
    void InitChaoShanMjLayer();         ///< Chaoshan mahjong.
    void InitJiangMen_TuiDaoHuLayer();  ///< Jiangmen push-down mahjong, for two to four.
    void InitGuangDongMenQIngLayer();   ///< Guangdong concealed-hand mahjong.
};
