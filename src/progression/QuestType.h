#pragma once
// The families of quests: daily, seasonal and event quests; None is no family.
// Stored as a 32-bit number; travels in JSON as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class QuestType : int32_t {
    None = 0,
    Dailies = 1,
    Seasonal = 2,
    Events = 3,
};

template <>
struct EnumInfo<QuestType> {
    static constexpr auto members = EnumInfoSequential<4>({"None", "Dailies", "Seasonal", "Events"});
};

}  // namespace game
