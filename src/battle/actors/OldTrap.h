#pragma once
// The scene-placed holding trap: every enemy inside its box stops walking until it leaves; after
// "trapDur" seconds the box closes and the trap plays its end state.
#include <vector>

#include "battle/actors/EffectRecord.h"
#include "engine/Behaviour.h"
#include "engine/ITriggerReceiver2D.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

namespace game {

class Enemy;

class OldTrap : public engine::Behaviour, public engine::ITriggerReceiver2D {
public:
    static constexpr const char* kEndState = "Base Layer.End";

    void Init(const EffectRecordMap& metadata);
    void DeActive();
    engine::Routine Off(float time);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    std::vector<engine::Ref<Enemy>> lsEnemy;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::BoxCollider2D> box;
};

}  // namespace game
