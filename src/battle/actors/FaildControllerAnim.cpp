/*
 * Activates the object, fires the animator trigger if an animator is found, and starts the timed
 * routine that deactivates the object even when there is none.
 */
#include "battle/actors/FaildControllerAnim.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace game {

void FaildControllerAnim::Init() {
    if (!gameObject()) return;
    gameObject()->SetActive(true);
    if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) a->SetTrigger(kTrigger);
    StartCoroutine(HideLater());
}

engine::Routine FaildControllerAnim::HideLater() {
    co_await engine::WaitForSeconds(duration);
    gameObject()->SetActive(false);
}

}  // namespace game
