#pragma once
// A timed area on a route that acts on one side's enemies; its lifetime runs on the real-time
// clock and it acts in the fixed step. Deactivates (back to its pool) when its time is over.
#include <vector>

#include "engine/Behaviour.h"

namespace game {

class Enemy;

class Trap : public engine::Behaviour {
public:
    // A pooled trap: its area list starts with room for a crowd.
    Trap() { area_.reserve(kAreaRoom); }
    // Activates the trap for the side's enemies for `trapDuration` seconds.
    virtual void Init(bool isPlayer, float trapDuration);
    // trapDuration = real time now + seconds.
    virtual void SetDuration(float seconds);
    virtual void SetDefult() {}
    // Ends the trap once its time is over.
    void FixedUpdate() override;
    // The side's enemies within Area of the trap.
    // The list is the trap's own, refilled on every call.
    virtual const std::vector<Enemy*>& GetAreaToCollision();
    virtual bool CheckEndDuration() const;
    virtual void DeActive();
    virtual void ResetTrap() {}

    bool IsPlayer = false;
    bool IsAction = false;
    float trapDuration = 0;  // the real time at which the trap ends
    float Area = 0.55f;

private:
    static constexpr size_t kAreaRoom = 32;
    std::vector<Enemy*> area_;
};

}  // namespace game
