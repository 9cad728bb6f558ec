#pragma once
// The Sentry: never turns; each activation raises its damage by a tenth up to its DmgInc share,
// and at the cap it shows its ability look.
#include <cstdint>

#include "battle/UnitVisualHandler.h"
#include "battle/actors/UnitAttack.h"

namespace game {

class Sentry : public UnitAttack {
public:
    // Clears the ability look before the common mana level-up; the growth is kept.
    void ManaLvlUp(int32_t level) override;
    // Dmg x (1 + currentPlusDmg).
    int32_t GetDamage() override;
    // A Sentry never turns.
    void RotateToTarget() override {}
    using UnitAttack::RotateToTarget;
    // The growth step (no aiming).
    void Action() override;

    engine::Ref<game::UnitVisualHandler> UnitVisualHandler;
    Decimal currentPlusDmg;
    Decimal AddWithTimeToDmgIncSentry = Decimal::Parse("0.1");
};

}  // namespace game
