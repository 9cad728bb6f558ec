/*
 * Flies an object to a point, then prepares a bullet pool and hides the object. Init stores the
 * target before starting the flight that reads it.
 */
#include "battle/actors/spownBullets.h"

#include "battle/ObjectPooler.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

void spownBullets::Init(engine::Vector2 position, const EffectRecordMap& metadata) {
    _pos = position;
    metaData = metadata;
    StartCoroutine(MoveToPos());
}

engine::Routine spownBullets::MoveToPos() {
    bool arrived = false;
    while (true) {
        co_await engine::WaitForSeconds(1.0f / 60.0f);
        if (arrived) break;
        const engine::Vector3 p = transform().position();
        // At a frame time of 1/60 s a step is 15 / 60 = 0.25 units; MoveTowards does not
        // overshoot, and z is flattened to 0.
        const engine::Vector3 at =
            engine::Vector3::MoveTowards({p.x, p.y, 0}, {_pos.x, _pos.y, 0}, kSpeed * engine::Time::deltaTime());
        transform().SetPosition(at);
        arrived = engine::Vector2::Distance({at.x, at.y}, _pos) < kArrived;
    }
    if (!objectPooler) objectPooler = ObjectPooler::ins;
    // An existing pool under this key is kept.
    if (ObjectPooler* pools = objectPooler.get(); pools && !pools->IsHasKey(keyObject))
        ObjectPooler::CreateObjectPool(keyObject, atachBullet, kPoolSize);
    gameObject()->SetActive(false);
}

}  // namespace game
