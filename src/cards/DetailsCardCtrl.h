#pragma once
// The card detail popup. Holds the crystal cost list of Legendary level-ups, which the unit card
// and the profile's level-up request read from here, and the card it draws the unit on.
#include <cstdint>
#include <vector>

#include "data/UnitData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class UnitCard;

class DetailsCardCtrl : public engine::Behaviour {
public:
    // Shows the popup with the unit drawn on its card.
    void Init(const game::UnitData& unitData, bool isOther, int32_t lvl, bool isShowNotFind);
    void Close();

    // The remote list "unitLvlCrystalNeed_Legendary" (empty, with an error line, when absent).
    static std::vector<int32_t> LoadCrystalList();
    // The one crystal list, the popup's, filled from the remote configuration whenever it is
    // empty; without a popup in the scene, a list read for the call.
    static const std::vector<int32_t>& CrystalList();

    // Crystals needed for the next level, by level index.
    std::vector<int32_t> UnitLvlCrystalNeedCollection;
    engine::Ref<UnitCard> unitCard;  // the popup's own card
};

}  // namespace game
