#pragma once
// Area damage to one side's enemies within 1 unit of a point, all at once when initialised. A
// pooled object: its template shows the blast and deactivates it afterwards.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class Enemy;
class EnemyCollectionHandler;

class Explosion : public engine::Behaviour {
public:
    // A pooled blast: its area list starts with room for a crowd.
    Explosion() { area_.reserve(kAreaRoom); }
    // Hits every enemy of side `isPlayer` around the explosion except `targetEnemy` with `areaDmg`.
    // The side's registry is chosen again on every Init, so a copy serves both sides.
    virtual void Init(bool isPlayer, Enemy* targetEnemy, int32_t areaDmg);
    // The side's enemies within 1 unit, without targetEnemy. The list is the explosion's own,
    // refilled on every call.
    virtual const std::vector<Enemy*>& GetTargetArea();
    // A hit of areaDamage on each enemy of the area.
    virtual void AreaToCollision();

    engine::Ref<Enemy> targetEnemy;
    int32_t areaDamage = 0;
    bool IsPlayer = false;

protected:
    EnemyCollectionHandler* Registry() const;

private:
    static constexpr size_t kAreaRoom = 32;
    std::vector<Enemy*> area_;
};

}  // namespace game
