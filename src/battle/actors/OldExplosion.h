#pragma once
// Base of the scene-placed explosions: a circle trigger that hits every enemy overlapping it in
// its first physics step of contact, once ("areaDmg" and a "stunDur" stun from its record, then
// its own damage), sparing the enemy it was started with. Enemies that come later are not hit.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/actors/EffectRecord.h"
#include "engine/Behaviour.h"
#include "engine/ITriggerReceiver2D.h"
#include "engine/Object.h"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

namespace game {

class Enemy;

class OldExplosion : public engine::Behaviour, public engine::ITriggerReceiver2D {
public:
    ~OldExplosion() override = 0;

    // With a copy of the record.
    virtual void Init(const EffectRecordMap& metadata);
    // With a damage, sparing `enemy` (none: nobody spared).
    virtual void Init(int32_t damage, Enemy* enemy);
    // With the record, sparing the enemy of `enemyObject`.
    virtual void Init(const EffectRecordMap& metadata, engine::GameObject* enemyObject);
    // Hides the explosion.
    virtual void DeActive();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The step after the first contact, the area closes.
    void FixedUpdate() override;

    bool CanHit(const Enemy* enemy) const;
    void IgnoreEnemy(Enemy* enemy);
    // An empty hit list, no damage, the collider found.
    void Refresh();

    int32_t damage = 0;
    std::optional<EffectRecordMap> metaData;
    engine::Ref<engine::CircleCollider2D> myCollider;
    std::vector<engine::Ref<Enemy>> enemyIsHitCollection;

protected:
    // Shows the explosion and opens its area.
    void Open();

private:
    bool contact_ = false;
};

}  // namespace game
