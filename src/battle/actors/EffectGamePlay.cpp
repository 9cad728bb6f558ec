#include "battle/actors/EffectGamePlay.h"

#include "battle/Cell.h"
#include "battle/actors/EffectParticalController.h"
#include "battle/actors/EffectStatic.h"
#include "battle/actors/EffectTimeHideController.h"
#include "engine/GameObject.h"

namespace game {

void EffectGamePlay::Init(EffectOnCell kind, Cell* c, int /*value*/) {
    if (!cell || cell.get() != c) cell = c;
    if (gameObject()) gameObject()->SetActive(true);
    effectOnCell = kind;
    if (auto* p = dynamic_cast<EffectParticalController*>(this))
        p->Init();
    else if (auto* t = dynamic_cast<EffectTimeHideController*>(this))
        t->Init();
    else if (auto* s = dynamic_cast<EffectStatic*>(this))
        s->Init();
}

void EffectGamePlay::DeActive() {
    if (gameObject() && gameObject()->activeSelf()) gameObject()->SetActive(false);
}

}  // namespace game
