#pragma once
// The category of a backend analytics event; sent by member name exactly as spelled here.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Eventcategory : int32_t {
    Lunch = 0,
    Evnet = 1,
    Business = 2,
    Debug = 3,
};

template <>
struct EnumInfo<Eventcategory> {
    static constexpr auto members = EnumInfoSequential<4>({"Lunch", "Evnet", "Business", "Debug"});
};

}  // namespace game
