/*
 * Plants a venom pool instead of the plain trap, then retires the bullet and plays the drop sound
 * for the player's side.
 */
#include "battle/actors/BulletTrapDamag.h"

#include "battle/actors/AUDGanerate.h"
#include "battle/actors/NodeAUDGamePlay.h"
#include "battle/actors/VenomTrap.h"

namespace game {

void BulletTrapDamag::Init(bool isPlayer, engine::Vector2 point, float seconds, int32_t damage) {
    BulletTrapPlanting::Init(isPlayer, point, seconds);
    trapDamage = damage;
}

void BulletTrapDamag::CollisionToTarget() {
    // The game:: prefix is needed because the prefab member VenomTrap hides the class of that name
    // here.
    if (game::VenomTrap* pool = CreateTrap<game::VenomTrap>(VenomTrap)) pool->Init(IsPlayer, duration, trapDamage);
    Deactivate();
    if (IsPlayer)
        if (game::AUDGanerate* aud = AUDGanerate.get(); aud && aud->audSource)
            aud->PlayAnySoundForce(aud->audSource->AlchemistBulletDrop);
}

}  // namespace game
