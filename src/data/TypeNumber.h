#pragma once
// The kind of number shown on the in-battle deck button of some unit kinds.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class TypeNumber : int32_t {
    Count = 0,
};

template <>
struct EnumInfo<TypeNumber> {
    static constexpr auto members = EnumInfoSequential<1>({
        "Count"});
};

}  // namespace game
