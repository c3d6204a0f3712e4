#pragma once

#include "engine/scene/Geometry.h"

/// Points of the visible area. The design area is always shown whole, so the two are the same.
class VisibleRect {
public:
    static engine::Size getVisibleSize();
    static engine::Rect getVisibleRect() { return {{}, getVisibleSize()}; }

    static engine::Vec2 center() { return at(0.5, 0.5); }
    static engine::Vec2 top() { return at(0.5, 1); }
    static engine::Vec2 bottom() { return at(0.5, 0); }
    static engine::Vec2 left() { return at(0, 0.5); }
    static engine::Vec2 right() { return at(1, 0.5); }
    static engine::Vec2 centerTop() { return top(); }
    static engine::Vec2 centerBottom() { return bottom(); }
    static engine::Vec2 leftTop() { return at(0, 1); }
    static engine::Vec2 rightTop() { return at(1, 1); }
    static engine::Vec2 leftBottom() { return at(0, 0); }
    static engine::Vec2 rightBottom() { return at(1, 0); }

private:
    static engine::Vec2 at(float widthFraction, float heightFraction);
};
