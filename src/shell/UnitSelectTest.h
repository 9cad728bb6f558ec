#pragma once
// One row of the tester page: a unit kind, the cell it stands on (-1 ends the rows) and its
// level, each chosen in a drop-down and read back from the selected option's text.
#include <cstdint>

#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Dropdown;
}

namespace game {

class UnitSelectTest : public engine::Behaviour {
public:
    // The selected kind's member name; None when it names no kind.
    game::UnitName UnitName() const;
    // The selected cell number; -1 (no placement) when it is not an integer.
    int32_t CellNum() const;
    // The selected level; 1 when it is not an integer.
    int32_t LvlMerge() const;

    engine::Ref<engine::ui::Dropdown> dropdownUnit, dropdownCellNumber, dropdownLvlMerge;
};

}  // namespace game
