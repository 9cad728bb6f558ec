#pragma once
// The debug panel on which the bot shows its current decision values while the match runs in
// debug mode: the merge threshold and best desirability, the damage figures, the last spawn and
// power-up evaluations and the mana. Every label is optional.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class LogAI : public engine::Behaviour {
public:
    // "TH: " + the merge threshold.
    void SetCulcTU(float value);
    // "DIS: " + the best merge candidate's desirability.
    void SetDesirbility(float value);
    // "DPS: " + the bot's total damage per second, two decimals.
    void SetTotalDPS(float value);
    // "HP: " + a common enemy's health in the current wave.
    void SetHealth(float value);
    // "DIF: " + the clamped damage ratio less its minimum, two decimals.
    void SetDiffrent(float value);
    // "Spawn:  " + the inputs, a line break and a space, then the score text.
    void SetSpawn(const std::string& input, const std::string& value);
    // "Pow_UP-" + the inputs, a line break and a space, then the score text.
    void SetPowerupFuz(const std::string& input, const std::string& value);
    // "MN: " + the bot's mana.
    void SetCurrentMana(float value);
    // "MN Sp: " + the spawn price.
    void SetManaSpawn(float value);

    // The shortest text that reads back as the value ("12.5", "10").
    static std::string Number(float value);
    // Two decimals with "," between groups of three digits ("1,234.50").
    static std::string N2(float value);

    engine::Ref<engine::ui::Label> txtCulcTU, txtDesirbility, txtTotalDPS, txtHealth, txtDiffrent, txtSpawnFuz,
        txtPowerupFuz, txtCurrentMana, txtManaSpawn;
};

}  // namespace game
