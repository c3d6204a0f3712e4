#pragma once

#include "widgets/ZFModelLayer.h"

/// "Line broken, reconnecting": blocks the table until its owner removes it. The back key does not.
class DuanxianChongLianLayer : public ZFModelLayer {
public:
    static DuanxianChongLianLayer* create();
    DuanxianChongLianLayer();
};
