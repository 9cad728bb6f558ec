#pragma once
// The card detail popup. Holds the crystal cost list of Legendary level-ups, which the unit card
// and the profile's level-up request read from here.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"

namespace game {

class DetailsCardCtrl : public engine::Behaviour {
public:
    // Crystals needed for the next level, by level index (remote "unitLvlCrystalNeed_Legendary",
    // read while empty and kept for the run).
    std::vector<int32_t> UnitLvlCrystalNeedCollection;
};

}  // namespace game
