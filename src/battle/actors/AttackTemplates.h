#pragma once
// What attacking units are built with: the attack rig of a unit template (an animator on the body
// whose attack and activation clips emit the release events at the kind's own times, the event
// relay and the muzzle), the kinds' standard bullets, the special bullets, the explosions and the
// traps with their bullets. Placeholder pictures and simple particles.
#include <string>

#include "data/UnitName.h"
#include "engine/AnimatorController.h"
#include "engine/Math.h"
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

class UnitAttack;

class AttackTemplates {
public:
    // The clips of one kind, in seconds of the clip at speed 1: the attack clip's length and the
    // time of its `Attack` event, the activation clip's length and the time of its `Activation`.
    struct Timing {
        float attackLength = 0.5f;
        float attackRelease = 0.3f;
        float activationLength = 0.8f;
        float activationRelease = 0.45f;
    };

    // Child names and clip names in a unit template.
    static constexpr const char* kGun = "Gun";
    static constexpr const char* kIdle = "idle";
    static constexpr const char* kTired = "tired";
    static constexpr const char* kEnrageAttack = "enrageAttack";

    static Timing TimingOf(UnitName kind);
    // The animator of a kind: "idle"; "attack", "attackSecond", "attackIsActive", "enrageAttack"
    // (each emitting `Rotate` then `Attack`) and "activation" (emitting `Activation`), all paced
    // by the float "speed"; "tired" while the bool "isTired" holds; the bool "IdleActive".
    // One shared controller per kind.
    static std::shared_ptr<const engine::AnimatorController> Controller(UnitName kind);

    // Puts the attack rig on a unit template: animator and event relay on `body`, the muzzle
    // ahead of it and the kind's standard bullet.
    static void AddAttackRig(UnitAttack& unit, UnitName kind, engine::GameObject& body);

    // ---- Bullets ------------------------------------------------------------------------------
    // A kind's standard bullet, "Bullet_<kind>".
    static engine::Prefab StandardBullet(UnitName kind);
    // Another plain bullet of a kind (a Monk's row, column and crossing shots),
    // "Bullet_<kind>_<variant>", larger and tinted.
    static engine::Prefab VariantBullet(UnitName kind, const std::string& variant, float size, engine::Color tint);
    // "BulletExplosion_<owner>": bursts into Explosion() at the target.
    static engine::Prefab ExplosionBullet(const std::string& owner);
    static engine::Prefab LightningMageBullet();
    // The Tesla's chain bullet.
    static engine::Prefab ContinuousBullet();
    static engine::Prefab ThundererBullet();
    static engine::Prefab CatapultStone();
    static engine::Prefab KillHitPercentBullet();
    static engine::Prefab TrapDamagBullet();
    static engine::Prefab TrapKeepBullet();
    static engine::Prefab TrapTrapperBullet();

    // ---- Areas --------------------------------------------------------------------------------
    // Show a blast and deactivate when it has faded.
    static engine::Prefab Explosion();
    static engine::Prefab StunerExplosion();
    // Traps: the alchemist's venom pool, the stasis trap and the trapper's net (exit actions on).
    static engine::Prefab VenomPool();
    static engine::Prefab KeepingTrap();
    static engine::Prefab TrapperNet();
};

}  // namespace game
