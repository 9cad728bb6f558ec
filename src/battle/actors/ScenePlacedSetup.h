#pragma once
// The scene-placed projectile, explosion, trap and text components put into a scene: their
// object templates (each with the colliders, particles, line, animator or label it needs) and a
// sample stand that carries one inactive copy of each, the projectile linked to the explosion,
// lightning, miss and hit-effect templates. Nothing in a match makes them; the stand is what a
// scene of ours places, and what their tests start.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class Bullets;
class LightningEffect;
class OldTrap;
class ParticalController;
class ParticleControllerExplosion;
class Poison;
class TrapUnit;
class TxtAddMana;
class Venome;
class spownBullets;

class ScenePlacedSetup {
public:
    struct Built {
        engine::Ref<engine::GameObject> root;
        engine::Ref<Bullets> bullet;
        engine::Ref<LightningEffect> lightning;
        engine::Ref<ParticleControllerExplosion> explosion;
        engine::Ref<OldTrap> trap;
        engine::Ref<Venome> venom;
        engine::Ref<Poison> poison;
        engine::Ref<spownBullets> carrier;
        engine::Ref<TxtAddMana> manaText;
        engine::Ref<TrapUnit> trapUnit;
        engine::Ref<ParticalController> particles;
    };

    // Sizes of the areas: the explosion's reach (1 unit), the trap's box and the puddle's radius.
    static constexpr float kExplosionRadius = 1.0f;
    static constexpr float kTrapSize = 1.0f;
    static constexpr float kVenomRadius = 0.5f;
    static constexpr float kBulletRadius = 0.15f;

    // The stand at `at`: one copy of each component, inactive until started.
    static Built Build(engine::Scene& scene, engine::Vector3 at);

    static engine::Prefab BulletTemplate();
    static engine::Prefab ExplosionTemplate();
    static engine::Prefab TrapTemplate();
    static engine::Prefab VenomTemplate();
    static engine::Prefab PoisonTemplate();
    static engine::Prefab LightningTemplate();
    static engine::Prefab CarrierTemplate();
    static engine::Prefab ManaTextTemplate();
    static engine::Prefab HitEffectTemplate();
};

}  // namespace game
