#pragma once
// A trapper's net: slows each enemy in it (up to the slow cap) and destroys its armour (up to the
// armour cap); an enemy that leaves, or the net's end, gives back the slow this net added to that
// enemy's life, and only that.
#include <vector>

#include "battle/actors/TrapAction.h"
#include "data/Decimal.h"
#include "engine/Object.h"

namespace game {

class AUDGanerate;

class TrapTrapper : public TrapAction {
public:
    // One enemy this net slowed: its life and the slow that took.
    struct Slowed {
        engine::Ref<Enemy> enemy;
        uint32_t life = 0;
        Decimal added;
    };

    using TrapAction::Init;
    // The common initialisation for `duration` seconds, then the values; on the player's side the
    // drop sound plays.
    void Init(bool isPlayer, Decimal slow, Decimal maxSlow, Decimal armorDestruction, float duration,
              Decimal maxArmorDestruction);
    // Slow and armour destruction; once the slow takes, never again. At the cap it tries again
    // in the next step.
    void OnAction(NodeTimeEnemy& node) override;
    // The timer leaves; the slow this net added is taken back.
    void OnExitAction(NodeTimeEnemy& node) override;
    // Takes back every slow this net still holds.
    void ResetTrap() override;

    Decimal Slow;
    Decimal MaxSlow;
    Decimal ArmorDestruction;
    Decimal MaxArmorDestruction;
    std::vector<Slowed> EnemySetSlow;
    engine::Ref<game::AUDGanerate> AUDGanerate;
};

}  // namespace game
