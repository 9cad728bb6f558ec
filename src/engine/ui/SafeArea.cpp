/*
 * Turns the safe area into anchors as shares of the screen, and does nothing while both are
 * unchanged.
 */
#include "engine/ui/SafeArea.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void SafeArea::Apply() {
    Rect area = Screen::safeArea();
    int w = Screen::width(), h = Screen::height();
    if (area == applied_ && w == width_ && h == height_) return;
    applied_ = area;
    width_ = w;
    height_ = h;
    if (w <= 0 || h <= 0) return;
    RectTransform* rt = RectTransform::Of(gameObject());
    // On a 1000 x 2000 screen with 100 pixels lost at the top, the anchors run to (1, 0.95).
    rt->SetAnchors({area.xMin() / w, area.yMin() / h}, {area.xMax() / w, area.yMax() / h});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
}

}  // namespace engine::ui
