#pragma once
// The bot's difficulty levels. Stored as a 32-bit number; travels in JSON and preferences as the
// member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Difficulty : int32_t {
    noob = 0,
    easy = 1,
    normal = 2,
    hard = 3,
};

template <>
struct EnumInfo<Difficulty> {
    static constexpr auto members = EnumInfoSequential<4>({"noob", "easy", "normal", "hard"});
};

}  // namespace game
