/*
 * Common entry for effects on a cell: records kind and cell, shows the object, then finds its
 * concrete type and calls that type's own Init. The first matching cast wins, and a type outside
 * the four is only shown.
 */
#include "battle/actors/EffectGamePlay.h"

#include "battle/Cell.h"
#include "battle/actors/EffectParticalController.h"
#include "battle/actors/EffectStatic.h"
#include "battle/actors/EffectTextTween.h"
#include "battle/actors/EffectTimeHideController.h"
#include "engine/GameObject.h"

namespace game {

void EffectGamePlay::Init(EffectOnCell kind, Cell* c, int value) {
    if (!cell || cell.get() != c) cell = c;
    if (gameObject()) gameObject()->SetActive(true);
    effectOnCell = kind;
    if (auto* particles = dynamic_cast<EffectParticalController*>(this)) {
        particles->Init();
    } else if (auto* text = dynamic_cast<EffectTextTween*>(this)) {
        // Without a cell the text starts from the effect's own position; value goes to this kind
        // alone.
        engine::Vector3 at = c ? c->transform().position() : transform().position();
        text->Init(value, {at.x, at.y});
    } else if (auto* timed = dynamic_cast<EffectTimeHideController*>(this)) {
        timed->Init();
    } else if (auto* still = dynamic_cast<EffectStatic*>(this)) {
        still->Init();
    }
}

void EffectGamePlay::DeActive() {
    if (gameObject() && gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace game
