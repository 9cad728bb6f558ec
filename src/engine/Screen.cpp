/*
 * Keeps one process-wide screen size of at least one pixel a side, and a safe area clipped to it.
 */
#include "engine/Screen.h"

#include <algorithm>

namespace engine {

namespace {
// Clamps edges, not the size: at width 1080, an x span of 1100 to 1200 becomes 1080 to 1080, so
// its width is 0.
Rect Clip(Rect r, int w, int h) {
    float x0 = std::clamp(r.xMin(), 0.0f, static_cast<float>(w));
    float y0 = std::clamp(r.yMin(), 0.0f, static_cast<float>(h));
    float x1 = std::clamp(r.xMax(), 0.0f, static_cast<float>(w));
    float y1 = std::clamp(r.yMax(), 0.0f, static_cast<float>(h));
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}
}  // namespace

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    if (hasSafeArea_) safeArea_ = Clip(safeArea_, width_, height_);
}

Rect Screen::safeArea() {
    // SetSize can clip the area to nothing while the flag stays set, hence the size tests.
    if (!hasSafeArea_ || safeArea_.width <= 0 || safeArea_.height <= 0)
        return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    return safeArea_;
}

void Screen::SetSafeArea(Rect area) {
    Rect clipped = Clip(area, width_, height_);
    hasSafeArea_ = clipped.width > 0 && clipped.height > 0;
    safeArea_ = hasSafeArea_ ? clipped : Rect{};
}

void Screen::Reset() {
    width_ = kReferenceWidth;
    height_ = kReferenceHeight;
    safeArea_ = {};
    hasSafeArea_ = false;
}

}  // namespace engine
