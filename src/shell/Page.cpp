#include "shell/Page.h"

#include "battle/actors/AUDGanerate.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"

namespace game {

void Page::Init() {
    if (IsAnimPopUp) {
        if (!background && transform().childCount() > 0) background = transform().GetChild(0)->gameObject();
        if (engine::GameObject* back = background.get()) {
            engine::Transform& t = back->transform();
            engine::Tweens::Kill(engine::TweenTarget(t));
            t.SetLocalScale({fromScale, fromScale, fromScale});
            engine::DOScale(t, 1.0f, duration).SetEase(engine::Ease::OutBack);
        }
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void Page::Close() {
    if (!gameObject()->activeSelf()) return;
    if (AUDGanerate::ins) AUDGanerate::ins->ButtonClick();
    gameObject()->SetActive(false);
}

}  // namespace game
