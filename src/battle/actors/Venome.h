#pragma once
// The scene-placed venom puddle: an enemy that steps in takes "trapDmg" at once and again every
// 0.5 s while it stays; the puddle dries up after "trapDur" seconds.
#include <cstdint>
#include <vector>

#include "battle/actors/EffectRecord.h"
#include "engine/Behaviour.h"
#include "engine/ITriggerReceiver2D.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace game {

class Enemy;

class Venome : public engine::Behaviour, public engine::ITriggerReceiver2D {
public:
    static constexpr float kTick = 0.5f;

    void Init(const EffectRecordMap& metadata);
    engine::Routine LoopHit();
    engine::Routine Off(float time);
    bool isFindInList(const Enemy* enemy) const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    int32_t dmg = 0;
    std::vector<engine::Ref<Enemy>> lsEnemy;
    bool isAttack = false;
};

}  // namespace game
