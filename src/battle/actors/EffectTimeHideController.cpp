#include "battle/actors/EffectTimeHideController.h"

namespace game {

void EffectTimeHideController::Init() {
    if (duration > 0) StartCoroutine(Hide());
}

engine::Routine EffectTimeHideController::Hide() {
    co_await engine::WaitForSeconds(duration);
    DeActive();
}

}  // namespace game
