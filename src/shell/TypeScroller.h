#pragma once
// The axis of the scroll-to-item helpers of ExtensionMethods.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class TypeScroller : int32_t {
    Horizontal = 0,
    Vertical = 1,
};

template <>
struct EnumInfo<TypeScroller> {
    static constexpr auto members = EnumInfoSequential<2>({
        "Horizontal", "Vertical"});
};

}  // namespace game
