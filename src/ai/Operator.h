#pragma once
// How a fuzzy rule combines the degrees of its inputs: the smallest (And) or the largest (Or).
// Travels in JSON as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Operator : int32_t {
    And = 0,
    Or = 1,
};

template <>
struct EnumInfo<Operator> {
    static constexpr auto members = EnumInfoSequential<2>({"And", "Or"});
};

}  // namespace game
