#pragma once
// The scene-placed projectile: it follows an enemy (hitting it on contact) or flies to a point
// (landing there), at `speed` units per second in the physics step. Where it lands or hits with
// `isAoE` it leaves its template: an explosion, a venom puddle or a holding trap, chosen by the
// keys of its effect record. Its record may also start a chain lightning from the furthest enemies.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/actors/EffectRecord.h"
#include "engine/Behaviour.h"
#include "engine/ITriggerReceiver2D.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

class AUDGanerate;
class Enemy;
class GameCTRL;
class ObjectPooler;

class Bullets : public engine::Behaviour, public engine::ITriggerReceiver2D {
public:
    static constexpr const char* FAILD = "Faild";
    static constexpr int32_t kEffectPool = 10;
    static constexpr int32_t kLandingPool = 5;
    static constexpr int32_t kFaildPool = 25;
    static constexpr int32_t kLightningPool = 10;
    static constexpr int32_t kChain = 3;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Flies to `point` (`canFiald` has no effect here).
    void Init(int32_t power, engine::Vector3 point, const EffectRecordMap& metadata, bool isAoE, bool canFiald = true);
    // Follows `enemy`; without one it misses when `canFiald`.
    void Init(int32_t power, Enemy* enemy, const EffectRecordMap& metadata, bool isAoE, bool canFiald = true);
    // Re-aims at `enemy` without activating; the power stays.
    void Init(Enemy* enemy, const EffectRecordMap& metadata);

    // Leaves the template where it lands (at the target, or at posTarget without one).
    void HitPosition();
    // Touching the target: landing too with isAoE, the hit, the hit effect, then hidden.
    void CollisionToTarget();
    // A miss burst from the "Faild" pool, then hidden (only while active).
    void Faild();
    // Turns about z toward the point.
    void RotateToTarget(engine::Vector3 point);
    // The chain lightning of "first3Enemy" with "lightningDmg", from the bullet's position.
    void HitTarget3First();
    // Up to three of the side's live enemies (its registry) that have walked, furthest first.
    std::vector<Enemy*> Target3First(bool isPlayer);

    int32_t power = 0;
    float speed = 16;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 posTarget{0, 0, 0};
    engine::Ref<Enemy> tergetEnemy;
    bool isAoE = false;
    engine::Prefab obj;
    EffectRecordMap metaData;
    engine::Prefab faildController;
    std::vector<engine::Ref<Enemy>> allEnemy;
    engine::Ref<game::ObjectPooler> objectPooler;
    engine::Prefab effectCollision;
    engine::Prefab lightningEffect;
    std::string keyLightningEffect = "lightningEffect";
    engine::Ref<game::GameCTRL> gameCTRL;
    engine::Ref<game::AUDGanerate> AUDGanerate;

private:
    static void EnsurePool(const std::string& name, const engine::Prefab& prefab, int32_t count);
    engine::GameObject* FromPool(const std::string& name, engine::Vector3 at);
    void Hide();
};

}  // namespace game
