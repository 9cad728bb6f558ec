#pragma once
// The text styles a key-text label can ask for; each style has font sizes per language.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class FontStyleName : int32_t {
    none = 0,
    small = 1,
    big = 2,
    title = 3,
};

template <>
struct EnumInfo<FontStyleName> {
    static constexpr auto members = EnumInfoSequential<4>({"none", "small", "big", "title"});
};

}  // namespace game
