/*
 * Shows a page and grows it from a smaller scale with a slight overshoot, or clicks and hides it.
 */
#include "shell/Page.h"

#include "battle/actors/AUDGanerate.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"

namespace game {

void Page::Init() {
    gameObject()->SetActive(true);
    if (!IsAnimPopUp) return;
    engine::Transform& t = transform();
    engine::Tweens::Pause(t);
    // Set before the tween is made, which starts from the current scale: 0.8 to 1 by default.
    t.SetLocalScale({fromScale, fromScale, fromScale});
    engine::DOScale(t, 1, duration).SetEase(engine::Ease::OutBack);
}

void Page::Close() {
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    gameObject()->SetActive(false);
}

}  // namespace game
