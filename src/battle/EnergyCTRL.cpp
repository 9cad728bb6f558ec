#include "battle/EnergyCTRL.h"

#include <string>

#include "engine/ui/Label.h"

namespace game {

namespace {
// Mana is a plain counter, but an addition that would wrap is held at the limit.
int32_t Saturate(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}
}  // namespace

void EnergyCTRL::Inc(int32_t n) {
    currentEnergy = Saturate(static_cast<int64_t>(currentEnergy) + n);
    SetEnergy();
}

void EnergyCTRL::Dec(int32_t n) {
    currentEnergy = Saturate(static_cast<int64_t>(currentEnergy) - n);
    SetEnergy();
}

void EnergyCTRL::Set(int32_t n) {
    currentEnergy = n;
    SetEnergy();
}

void EnergyCTRL::SetEnergy() {
    if (engine::ui::Label* label = txtEnergy.get())
        label->SetText(std::to_string(currentEnergy));
    else if (engine::ui::Label* opp = txtEnergyOPP.get())
        opp->SetText("MANA: " + std::to_string(currentEnergy));
}

}  // namespace game
