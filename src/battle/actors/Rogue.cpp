/*
 * Draws a new bonus at each damage request; Range leaves out its upper bound, hence crit + 1, and
 * without a player Dmg stands alone.
 */
#include "battle/actors/Rogue.h"

#include "battle/Player.h"
#include "battle/UnitCreator.h"
#include "engine/Random.h"

namespace game {

int32_t Rogue::GetDamage() {
    const game::Player* player = UnitCreator ? UnitCreator->Player.get() : nullptr;
    const int32_t crit = player ? player->CriticalDamage : 0;
    if (crit < 1) return baseData.Dmg();
    return baseData.Dmg() + engine::Random::Range(1, crit + 1);
}

}  // namespace game
