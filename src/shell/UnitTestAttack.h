#pragma once
// A test scene's attacking unit: at start it makes a pool for its bullet, then every
// AttackInterval seconds counts an attack and turns toward targetAtk; each shot counts a bullet.
// Space sets the animator's "speed" to SpeedAnim.
#include <cstdint>

#include "battle/actors/UnitAttack.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace game {

class UnitTestAttack : public UnitAttack {
public:
    // The board unit's creation, then the animator event "ShootBullets".
    void Awake() override;
    void Start() override;
    void Update() override;

    // The attack clip's shot: counts a bullet.
    void ShootBullets() { ++CountBullet; }

    float AttackInterval = 1;
    float SpeedAnim = 1;
    engine::Ref<engine::GameObject> targetAtk;
    int32_t CountAttack = 0;
    int32_t CountBullet = 0;

private:
    engine::Routine AttackLoop();
};

}  // namespace game
