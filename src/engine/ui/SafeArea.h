#pragma once
// Fits its rectangle to the screen's safe area (the part free of notches and system bars), so
// the menu frame under it never hides behind them. Follows changes of the screen or the area.
#include "engine/Behaviour.h"
#include "engine/Rect.h"

namespace engine::ui {

class SafeArea : public Behaviour {
public:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    // Sets the anchors to the safe area's share of the screen now.
    void Apply();

private:
    Rect applied_{-1, -1, -1, -1};
    int width_ = 0, height_ = 0;
};

}  // namespace engine::ui
