/*
 * Sets the label, then tweens the object's height and hides it on completion, with lastMana and
 * lastTime carrying the sum between shows.
 */
#include "battle/actors/EffectTextTween.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/WorldText.h"

namespace game {

void EffectTextTween::Init(int32_t mana, engine::Vector2 position) {
    float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    // Each show renews the window: gains of 5, 3 and 2 spaced 0.15 s apart read 5, 8, 10. The old
    // tween is killed so that its completion cannot hide the restarted text.
    if (now < lastTime + kMergeWindow) {
        engine::Tweens::Kill(engine::TweenTarget(transform()));
        mana += lastMana;
    }
    lastMana = mana;
    lastTime = static_cast<float>(engine::Time::realtimeSinceStartup());

    if (!txtMana && gameObject()) txtMana = gameObject()->GetComponentInChildren<engine::WorldText>(true);
    if (engine::WorldText* label = txtMana.get()) label->SetText("<sprite=5> <size=150%>" + std::to_string(mana));

    engine::Ref<EffectTextTween> self(this);
    engine::DOMoveY(transform(), position.y + 0.6f, 1.0f).From(position.y + 0.1f).OnComplete([self] {
        if (EffectTextTween* t = self.get()) t->DeActive();
    });
}

}  // namespace game
