/*
 * Works out where a reward's icons fly to and which counter label belongs to it. Both constructors
 * store their arguments and then call SetTargets, which looks up the top bar once, so the targets
 * are those present at construction.
 */
#include "shop/NodeInstantiateCollecting.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"

namespace game {

NodeInstantiateCollecting::NodeInstantiateCollecting(TypeParticle type, int32_t addCount,
                                                     std::optional<engine::Vector3> startPos)
    : Type(type), AddCount(addCount), StartPos(startPos) {
    SetTargets(true);
}

NodeInstantiateCollecting::NodeInstantiateCollecting(TypeParticle type, int32_t addCount,
                                                     std::optional<engine::Vector3> startPos,
                                                     engine::Ref<engine::ui::Label> textTarget)
    : Type(type), AddCount(addCount), StartPos(startPos), TextTarget(std::move(textTarget)) {
    // TextTarget is already set by the initializer list; false keeps SetTargets from replacing it
    // with the kind's own label.
    SetTargets(false);
}

void NodeInstantiateCollecting::SetTargets(bool withLabel) {
    topMenu = UiCtrl::ins ? UiCtrl::ins->topMenu.get() : nullptr;
    const TopMenu* top = topMenu.get();
    // Without a top bar endPos stays unset, and TextTarget keeps whatever the constructor gave it.
    if (!top) return;
    engine::Transform* icon = nullptr;
    engine::Ref<engine::ui::Label> label;
    switch (Type) {
        case TypeParticle::Coin: icon = top->GetPosCoin(), label = top->txtCoin; break;
        case TypeParticle::Gem: icon = top->GetPosGem(), label = top->txtGem; break;
        case TypeParticle::Cup: icon = top->GetPosCup(), label = top->txtCup; break;
        case TypeParticle::Crystal:
            // posCrystal is tested first because its transform is reached through it; the label is
            // assigned either way.
            icon = top->posCrystal ? &top->posCrystal->transform() : nullptr, label = top->TxtCrystal;
            break;
        case TypeParticle::Xp: icon = top->GetPosXp(), label = top->txtXP; break;
    }
    endPos = icon ? icon->gameObject() : nullptr;
    if (withLabel) TextTarget = label;
}

}  // namespace game
