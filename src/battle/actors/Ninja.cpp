/*
 * Switches a timed buff on and off through SetAbilityActive. Action turns it on, and Buff waits
 * out the duration and turns it off, which restarts the activation cycle.
 */
#include "battle/actors/Ninja.h"

namespace game {

LevelData Ninja::GetLevelData() {
    LevelData r = UnitAttack::GetLevelData();
    if (!IsActiveAbility) r.SetAtkSpeedInc(Decimal(0));
    return r;
}

void Ninja::DestroyUnit() {
    if (buffCoro) StopCoroutine(buffCoro);
    buffCoro = {};
    UnitAttack::DestroyUnit();
}

void Ninja::Action() { SetAbilityActive(true); }

void Ninja::SetAbilityActive(bool on) {
    // Set before SetData, because GetLevelData reads the flag to decide whether the speed increase
    // counts.
    IsActiveAbility = on;
    keyAttack = on ? keyAttackIsActive : "attack";
    if (game::UnitVisualHandler* v = UnitVisualHandler.get())
        v->Init(on ? VisualMode::AbilityMode : VisualMode::Defult);
    SetData();
    SetAnimBool(kIdleActive, on);
    // Drops a timer still running, so an old one cannot end a newly started buff early.
    if (buffCoro) StopCoroutine(buffCoro);
    buffCoro = {};
    if (on) {
        if (actionCoro) StopCoroutine(actionCoro);
        actionCoro = {};
        buffCoro = StartCoroutine(Buff(baseData.BuffDuration().ToFloat()));
    } else {
        SetAction();
    }
}

engine::Routine Ninja::Buff(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    buffCoro = {};  // this routine ends here; it must not stop itself
    SetAbilityActive(false);
}

}  // namespace game
