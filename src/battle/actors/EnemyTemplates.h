#pragma once
// The object templates of the enemies and of what they show: one template per enemy kind (named
// as the kind, a placeholder body with its health label, status visuals, a physics body for the
// route end and, for bosses, an animator whose clips call the skill effects), the hit texts, the
// death and instant-kill bursts, the poison cloud, the ghost, the mana text and the boss clock.
#include <vector>

#include "battle/actors/EnemyType.h"
#include "engine/Prefab.h"

namespace game {

class EnemyTemplates {
public:
    // One template per enemy kind, in member order.
    static std::vector<engine::Prefab> EnemyKinds();
    static engine::Prefab EnemyKind(EnemyType type);
    static engine::Prefab HitText();
    static engine::Prefab DeathBurst();
    static engine::Prefab InstantKill();
    static engine::Prefab PoisonCloud();
    static engine::Prefab Ghost();
    static engine::Prefab ManaText();
    static engine::Prefab SleepClock();
    static engine::Prefab LockStone();

    // Child names in an enemy template.
    static constexpr const char* kBody = "Body";
    static constexpr const char* kHealth = "Health";
    static constexpr float kColliderRadius = 0.25f;
};

}  // namespace game
