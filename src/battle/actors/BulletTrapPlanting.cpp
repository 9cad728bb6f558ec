/*
 * Flies to a fixed point with no enemy as target and leaves a timed trap on arrival.
 */
#include "battle/actors/BulletTrapPlanting.h"

#include "battle/actors/AUDGanerate.h"
#include "battle/actors/Trap.h"

namespace game {

void BulletTrapPlanting::Init(bool isPlayer, engine::Vector2 point, float seconds) {
    IsPlayer = isPlayer;
    planting = point;
    duration = seconds;
    Target = nullptr;
    if (!AUDGanerate) AUDGanerate = game::AUDGanerate::ins;
    // Comes after planting is stored, because it turns the bullet toward that point.
    SetDefult();
}

void BulletTrapPlanting::CollisionToTarget() {
    if (game::Trap* t = CreateTrap<game::Trap>(trap)) t->Init(IsPlayer, duration);
    Deactivate();
}

}  // namespace game
