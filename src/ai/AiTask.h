#pragma once
// The kind of one decision of the bot. No decision produces ChangePos; the task runner treats it
// as a task of no known kind. Travels in JSON as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class AiTask : int32_t {
    spown = 0,
    merge = 1,
    lvlup = 2,
    powerHero = 3,
    ChangePos = 4,
};

template <>
struct EnumInfo<AiTask> {
    static constexpr auto members = EnumInfoSequential<5>({"spown", "merge", "lvlup", "powerHero", "ChangePos"});
};

}  // namespace game
