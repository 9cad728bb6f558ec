#pragma once
// One side's mana counter and its label. A plain counter: spending does not check it (callers
// check first) and nothing bounds it.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class EnergyCTRL : public engine::Behaviour {
public:
    int32_t GetEnergy() const { return currentEnergy; }
    void Inc(int32_t n);
    void Dec(int32_t n);
    void Set(int32_t n);
    // The player's label shows the number; the opponent's "MANA: {0}".
    void SetEnergy();

    engine::Ref<engine::ui::Label> txtEnergy;
    engine::Ref<engine::ui::Label> txtEnergyOPP;
    int32_t currentEnergy = 0;
};

}  // namespace game
