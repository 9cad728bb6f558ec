#pragma once
// The comparisons of OperatorHandler, by name; nothing selects a comparison by it.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class OperatorComparison : int32_t {
    None = 0,
    Equal = 1,
    NotEqual = 2,
    Greater = 3,
    Less = 4,
    GreaterOrEqual = 5,
    LessOrEqual = 6,
};

template <>
struct EnumInfo<OperatorComparison> {
    static constexpr auto members = EnumInfoSequential<7>({
        "None", "Equal", "NotEqual", "Greater", "Less", "GreaterOrEqual", "LessOrEqual"});
};

}  // namespace game
