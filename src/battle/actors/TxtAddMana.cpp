/*
 * Puts a mana amount on a floating label, starts its scale and move tweens, and switches the
 * object off again through a coroutine started by the same call.
 */
#include "battle/actors/TxtAddMana.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TweenTransform.h"
#include "engine/WorldText.h"

namespace game {

void TxtAddMana::Init(int32_t value) {
    if (!myTxt) myTxt = gameObject()->GetComponent<engine::WorldText>();
    if (engine::WorldText* label = myTxt.get()) label->SetText("<sprite=5> " + std::to_string(value));
    // Anim leaves the object inactive after a showing, so it is switched on again here.
    gameObject()->SetActive(true);
    engine::DOScale(transform(), 1.0f, 0.4f).From(0.2f).SetEase(engine::Ease::OutBounce);
    const engine::Vector3 p = transform().position();
    engine::DOMove(transform(), {p.x, p.y + 0.5f, 0}, 0.8f).SetEase(engine::Ease::OutCirc);
    StartCoroutine(Anim());
}

engine::Routine TxtAddMana::Anim() {
    co_await engine::WaitForSeconds(kLife);
    gameObject()->SetActive(false);
}

}  // namespace game
