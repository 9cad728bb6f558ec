#pragma once
// A scene-placed carrier that flies to a point at 15 units per second and, on arrival, makes sure
// the pool of the template it carries exists before it hides.
#include <string>
#include <vector>

#include "battle/actors/EffectRecord.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace game {

class Enemy;
class ObjectPooler;

class spownBullets : public engine::Behaviour {
public:
    static constexpr float kSpeed = 15;
    static constexpr float kArrived = 0.2f;
    static constexpr int32_t kPoolSize = 5;

    void Init(engine::Vector2 position, const EffectRecordMap& metadata);
    engine::Routine MoveToPos();

    EffectRecordMap metaData;
    engine::Prefab atachBullet;
    engine::Vector2 _pos{0, 0};
    engine::Ref<game::ObjectPooler> objectPooler;
    std::string keyObject = "venomAlchemist";
    std::vector<engine::Ref<Enemy>> enemies;
};

}  // namespace game
