#pragma once
// A cell effect that hides itself after `duration` seconds of game time (0 or less: it stays
// until its cell switches it off). Showing it again while it is shown starts its time again.
#include "battle/actors/EffectGamePlay.h"
#include "engine/Routine.h"

namespace game {

class EffectTimeHideController : public EffectGamePlay {
public:
    EffectTimeHideController() = default;
    explicit EffectTimeHideController(float seconds) : duration(seconds) {}
    EffectTimeHideController(const EffectTimeHideController& o) : EffectGamePlay(o), duration(o.duration) {}

    void Init();

    float duration = 0;

private:
    engine::Routine Hide();
    engine::Coroutine hide_;
};

}  // namespace game
