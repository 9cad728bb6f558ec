#pragma once
// Root of the enemy class chain (Boss : Enemy : Move : BasedEnemy): the side an enemy walks and the
// state flags the other enemy classes, the registry and the units read. One pooled enemy object
// lives through many lives; each life has its own number, so whatever kept an enemy from an earlier
// life (a trap, a net, a timed effect) can tell that the life it acted on is over.
#include <cstdint>

#include "engine/Behaviour.h"

namespace game {

class BasedEnemy : public engine::Behaviour {
public:
    // The boss flag follows the component's class.
    virtual void Init();

    // The number of the current life (0 before the first one).
    uint32_t Life() const { return life_; }
    // True while the enemy is alive in life `life`.
    bool IsLife(uint32_t life) const { return !IsDead && life == life_; }

    bool IsPlayer = false;
    bool IsBoss = false;
    bool IsDead = true;  // until the first life starts
    bool IsFreaz = false;
    bool IsTakedMana = false;

protected:
    // A new life begins.
    void NextLife() { ++life_; }

private:
    uint32_t life_ = 0;
};

}  // namespace game
