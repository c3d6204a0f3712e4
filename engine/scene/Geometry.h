#pragma once

#include <cstdint>

namespace engine {

/// A point or an offset in design points. The origin is at the lower left.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of integers and floats, since screens compute their places in both.
    constexpr Vec2(auto px, auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(auto w, auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Vec2 middle() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 middle() const { return origin + size.middle(); }
    /// The edges belong to the rectangle.
    constexpr bool contains(Vec2 p) const {
        return p.x >= origin.x && p.x <= right() && p.y >= origin.y && p.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;
    /// First `inner`, then this.
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
};

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Vec2 kAnchorMiddle{0.5, 0.5};

}  // namespace engine
