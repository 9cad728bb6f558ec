#pragma once
// The drawing surface's size in pixels and its safe area (the part not covered by notches or
// system bars). The window sets them; headless runs keep the game's reference resolution.
// Main thread only.
#include "engine/Rect.h"

namespace engine {

class Screen {
public:
    // The portrait resolution the game is laid out for; the window scales it to fit the display.
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    static int width() { return width_; }
    static int height() { return height_; }
    // Sizes below one pixel become one pixel. A safe area set earlier is clipped to the new size.
    static void SetSize(int width, int height);

    // Pixels, origin at the bottom left. The whole screen unless a safe area was set.
    static Rect safeArea();
    // Clipped to the screen; an empty rectangle means the whole screen again.
    static void SetSafeArea(Rect area);

    // Back to the reference resolution with no safe area (tests).
    static void Reset();

private:
    static inline int width_ = kReferenceWidth;
    static inline int height_ = kReferenceHeight;
    static inline Rect safeArea_{};
    static inline bool hasSafeArea_ = false;
};

}  // namespace engine
