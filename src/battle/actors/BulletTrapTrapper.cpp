/*
 * Carries the net's slow and armour values through the flight and hands them over on landing.
 */
#include "battle/actors/BulletTrapTrapper.h"

#include "battle/actors/TrapTrapper.h"

namespace game {

void BulletTrapTrapper::Init(bool isPlayer, Decimal slow, Decimal maxSlow, Decimal armorDestruction,
                             engine::Vector2 point, float seconds, Decimal maxArmorDestruction) {
    planting = point;
    duration = seconds;
    Slow = slow;
    MaxSlow = maxSlow;
    ArmorDestruction = armorDestruction;
    MaxArmorDestruction = maxArmorDestruction;
    IsPlayer = isPlayer;
    Target = nullptr;
    // SetDefult is not called here, so the flag a reused bullet may still carry is cleared by
    // hand.
    canKillHit = false;
}

void BulletTrapTrapper::CollisionToTarget() {
    // Taken before deactivation, at the bullet's landing position; the values passed below are
    // still held by the bullet's fields.
    game::TrapTrapper* net = CreateTrap<game::TrapTrapper>(TrapTrapper);
    Deactivate();
    if (net) net->Init(IsPlayer, Slow, MaxSlow, ArmorDestruction, duration, MaxArmorDestruction);
}

}  // namespace game
