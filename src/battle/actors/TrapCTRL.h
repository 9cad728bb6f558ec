#pragma once
// The Trainer hero's trap on a side: laid at the leading enemy of the side's route (or at the
// route's start when it is empty), it holds every enemy that walks into it, once each, for its
// duration in real time, then releases them all and hides. A new use while the trap still holds
// enemies releases them first, so none is held for ever.
#include "battle/actors/TrapAction.h"
#include "engine/Object.h"

namespace game {

class GameCTRL;
class Hero;
class OppCTRL;

class TrapCTRL : public TrapAction {
public:
    using TrapAction::Init;
    // Places and activates the trap for the side for `trapDuration` seconds.
    void Init(bool isPlayer, float trapDuration) override;
    // Releases every enemy the trap holds (trap count -1) and forgets them.
    void ResetTrap() override;
    // Holds the enemy (trap count +1); its timer is set past the trap's end, so never twice.
    void OnAction(NodeTimeEnemy& node) override;

    engine::Ref<Hero> _Hero;
    bool active = false;
    bool isPlayer = false;
    engine::Ref<game::GameCTRL> GameCTRL;
    engine::Ref<game::OppCTRL> OppCTRL;
};

}  // namespace game
