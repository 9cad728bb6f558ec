#pragma once
// The deck button of a kind without mana levels: a timed power for the kind's units (only the
// Monk's power does something). It costs nothing: pressing it switches the power on for the kind's
// first level entry's BuffDuration, then the button recharges for its Recharge seconds, its
// picture filling up, before it can be pressed again.
#include "battle/UnitMana.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Image;
}

namespace game {

class UnitManaPower : public UnitMana {
public:
    using UnitMana::Init;
    // The base set-up; level 0; the picture shows the kind's card with fill 0.
    void Init(bool isPlayer, game::UnitName kind, int32_t startLvl) override;
    // Ready and the side has spawned once in the match.
    bool CanClick() override;
    void OnClick() override;

    // The upgrade sound on the player's side; the Monk's power for a Monk button.
    void PowerHandler();
    void PowerMonk();
    // Inactive, power on for `duration` (game time), power off, then the recharge.
    engine::Routine BufHandler(float duration, float recharge);
    // The power state given to every unit of the kind on the side.
    void SetActivePower(bool on);
    // A Monk gets the button's current power state.
    void SetPower(Unit* unit, bool animate);
    // The picture fills in `seconds`; then the button is ready, pulses and its fill returns to 0.
    void Recharge(float seconds);

    engine::Ref<engine::ui::Image> OnUnit;
    bool IsPower = false;
};

}  // namespace game
