#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size (screen pixels with y
// up, or world units). Used for the screen's safe area, camera views and collider bounds.
#include <iterator>

#include "engine/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    // The smallest rectangle holding every point of a non-empty list.
    template <class Points>
    static constexpr Rect Enclosing(const Points& points) {
        auto it = std::begin(points);
        float x0 = it->x, x1 = it->x, y0 = it->y, y1 = it->y;
        for (; it != std::end(points); ++it) {
            x0 = it->x < x0 ? it->x : x0;
            x1 = it->x > x1 ? it->x : x1;
            y0 = it->y < y0 ? it->y : y0;
            y1 = it->y > y1 ? it->y : y1;
        }
        return MinMax(x0, y0, x1, y1);
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    // Edges included.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
