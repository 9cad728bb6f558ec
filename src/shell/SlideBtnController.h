#pragma once
// An on/off slide switch of the settings page: a knob that sits left (off) or right (on) over a
// background coloured `deactive` or `active`. The owner sets `isSlided` (true = off) and shows
// it at once (SetDeffult) or animated (Refresh).
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
}

namespace game {

class SlideBtnController : public engine::Behaviour {
public:
    void Start() override { Bind(); }

    // The state at once: background colour and knob position.
    void SetDeffult();
    // The same two changes as tweens over `duration`.
    void Refresh();
    void ChangeSlid() {}

    // The knob (the first child's image when empty) and the background (its own image when empty).
    engine::Ref<engine::ui::Image> slid;
    engine::Ref<engine::ui::Image> background;
    engine::Color active{0.3f, 0.75f, 0.35f, 1};
    engine::Color deactive{0.45f, 0.45f, 0.5f, 1};
    engine::Vector2 PositionSlidActive{30, 0};  // x is the knob's offset when on
    float duration = 0.15f;
    bool isSlided = false;

private:
    void Bind();
    float KnobX() const { return isSlided ? -PositionSlidActive.x : PositionSlidActive.x; }
    engine::Color BackColor() const { return isSlided ? deactive : active; }
};

}  // namespace game
