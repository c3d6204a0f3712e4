#pragma once

#include "createroom/TabbedCreateRoomLayer.h"

/// The create-room screen that the hall opens. It has five pages, of which the player can reach the first three.
class ChaoShanCreateRoomLayer : public TabbedCreateRoomLayer {
public:
    static engine::Scene* scence() { return engine::Scene::holding(create()); }
    static ChaoShanCreateRoomLayer* create() { return engine::make<ChaoShanCreateRoomLayer>(); }
    ChaoShanCreateRoomLayer();

    void ShowSelectTab(int tab) final;

private:
    void InitChildLayers();
    void InitChaoShanMJLayer();      ///< Chaoshan mahjong.
    void InitChaoShanGuipaiLayer();  ///< Chaoshan mahjong with wild tiles.
    void InitTuiDaohuLayer();        ///< Push-down mahjong.
    void InitNanNingLayer();         ///< Nanning mahjong, never shown.
    void InitXunWuLayer();           ///< Xunwu mahjong, never shown.
};
