/*
 * Passes each start or exit call to the listed decorations in order, skipping references that are
 * gone; the decorations keep their own timing.
 */
#include "battle/actors/StaticGameplayAnimCTRL.h"

#include "battle/actors/StaticGameplayAnim.h"

namespace game {

void StaticGameplayAnimCTRL::InitAnims() {
    for (const engine::Ref<StaticGameplayAnim>& anim : ListAnims)
        if (StaticGameplayAnim* a = anim.get()) a->StartAnim();
}

void StaticGameplayAnimCTRL::Reverse() {
    for (const engine::Ref<StaticGameplayAnim>& anim : ListAnims)
        if (StaticGameplayAnim* a = anim.get()) a->Reverse();
}

}  // namespace game
