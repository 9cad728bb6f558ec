#pragma once
// The Ninja: each activation starts a timed buff during which its attack-speed increase applies
// and it attacks with its buffed clip; its activation cycle pauses while the buff lasts.
#include "battle/UnitVisualHandler.h"
#include "battle/actors/UnitAttack.h"

namespace game {

class Ninja : public UnitAttack {
public:
    static constexpr const char* kIdleActive = "IdleActive";

    // The common composition, with AtkSpeedInc 0 while the buff is off.
    LevelData GetLevelData() override;
    // Stops the buff, then the common removal.
    void DestroyUnit() override;
    // Starts the buff (no aiming).
    void Action() override;
    // Switches the buff: the attack clip, the look, the statistics and the idle flag follow. On,
    // the activation cycle pauses for BuffDuration; off, it starts again from a full interval.
    void SetAbilityActive(bool on);

    engine::Ref<game::UnitVisualHandler> UnitVisualHandler;
    engine::Coroutine buffCoro;

private:
    engine::Routine Buff(float seconds);
};

}  // namespace game
