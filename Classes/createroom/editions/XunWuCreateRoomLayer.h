#pragma once

#include "createroom/TabbedCreateRoomLayer.h"

/// The create-room screen of the Xunwu edition. No screen opens it.
class XunWuCreateRoomLayer : public TabbedCreateRoomLayer {
public:
    static engine::Scene* scence() { return engine::Scene::holding(create()); }
    static XunWuCreateRoomLayer* create() { return engine::make<XunWuCreateRoomLayer>(); }
    XunWuCreateRoomLayer();

private:
    void InitChildLayers();
    void InitXunWUMJLayer();       ///< Xunwu mahjong.
    void InitXunWuDeGuoLayer();    ///< Xunwu "deguo" mahjong.
    void InitXunWuMenQingLayer();  ///< Xunwu concealed-hand mahjong.
    void InitNanNingLayer();       ///< Despite its name: Guangdong mahjong as Xunwu plays it.
};
