#pragma once
// The cards subsystem's declared rows: the unit card widget, registered by name so the grid, the
// overlays, the deck strips and the popups copy one declaration.
#include "engine/Prefab.h"

namespace game {

class CardScreens {
public:
    static constexpr const char* kUnitCard = "UnitCard";

    // Registers the card rows (an earlier one of the same name is replaced).
    static void Register();
    // The unit card row as a template to copy (registers the group when first asked for).
    static engine::Prefab UnitCardRow();
};

}  // namespace game
