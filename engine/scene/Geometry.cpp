/*
 * Works out the box around a mapped rectangle, and chains and inverts the transforms that place
 * things on screen.
 */
#include "engine/scene/Geometry.h"

#include <algorithm>

namespace engine {

Rect Transform::bounds(const Rect& rect) const {
    // All four corners are mapped, since after a turn or a mirroring any of them can be the
    // outermost.
    const Vec2 p = apply(rect.origin), q = apply({rect.right(), rect.origin.y});
    const Vec2 r = apply({rect.origin.x, rect.top()}), s = apply({rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, -1, -1};  // A node scaled to nothing covers no point.
    // Undoes the shift as well as the scale: with a = d = 2 and tx = 10, det is 4 and the new tx
    // is -20 / 4 = -5, so 10 maps back to 0.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
