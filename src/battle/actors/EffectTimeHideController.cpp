/*
 * Keeps one hide timer running: an effect of 0.8 s shown again at 0.5 s hides at 1.3 s.
 */
#include "battle/actors/EffectTimeHideController.h"

namespace game {

void EffectTimeHideController::Init() {
    if (duration <= 0) return;
    if (IsRunning(hide_)) StopCoroutine(hide_);
    hide_ = StartCoroutine(Hide());
}

engine::Routine EffectTimeHideController::Hide() {
    co_await engine::WaitForSeconds(duration);
    DeActive();
}

}  // namespace game
