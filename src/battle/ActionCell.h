#pragma once
// What happened to a unit on a board cell; passed to the cell when a unit arrives and to the units
// on the neighbouring cells.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class ActionCell : int32_t {
    None = 0,            // never sent by the battle code
    Merge = 1,           // a unit made by a merge is placed; also the merge target's removal
    Create = 2,          // a unit is spawned on the cell
    Destroy = 3,         // a unit is removed from the cell
    ChangePosition = 4,  // a unit moves onto the cell from another cell
    Merged = 5,          // the dragged unit of a merge is removed
};

template <>
struct EnumInfo<ActionCell> {
    static constexpr auto members =
        EnumInfoSequential<6>({"None", "Merge", "Create", "Destroy", "ChangePosition", "Merged"});
};

}  // namespace game
