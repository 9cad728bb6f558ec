/*
 * Runs the common setup, then applies AtkSpeedInc to AtkInr again and refreshes the attack
 * animation; if the calculation throws, the interval keeps its value.
 */
#include "battle/actors/Archer.h"

#include <exception>

#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {

void Archer::SetData() {
    UnitAttack::SetData();
    if (baseData.AtkInr().IsZero()) return;
    try {
        baseData.SetAtkInr(ExtensionMethods::GetAttackIntervalIncrese(baseData.AtkInr(), baseData.AtkSpeedInc()));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Archer attack-speed increase not applied: ") + e.what());
    }
    ChangeAnimAttack();
}

}  // namespace game
