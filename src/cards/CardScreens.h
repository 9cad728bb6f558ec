#pragma once
// The cards subsystem's declared screens and rows: the unit card widget, registered by name so the
// grid, the overlays, the deck strips and the popups copy one declaration, the card detail popup
// and its ability row.
#include "engine/Prefab.h"

namespace game {

class CardScreens {
public:
    static constexpr const char* kUnitCard = "UnitCard";
    static constexpr const char* kDetailsCard = "DetailsCardCtrl";
    static constexpr const char* kAbilityNode = "AbilityNode";

    // Registers the card rows (an earlier one of the same name is replaced).
    static void Register();
    // The unit card row as a template to copy (registers the group when first asked for).
    static engine::Prefab UnitCardRow();
    // The ability row of the detail popup as a template to copy.
    static engine::Prefab AbilityRow();
};

}  // namespace game
