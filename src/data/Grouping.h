#pragma once
// The faction group of a unit card; All is the filter value that selects every group.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Grouping : int32_t {
    All = 0,
    Past = 1,
    Present = 2,
    Future = 3,
    Myth = 4,
    None = 5,
};

template <>
struct EnumInfo<Grouping> {
    static constexpr auto members = EnumInfoSequential<6>({
        "All", "Past", "Present", "Future", "Myth", "None"});
};

}  // namespace game
