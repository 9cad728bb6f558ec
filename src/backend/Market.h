#pragma once
// The store the build is published on; sent to the server and to analytics by member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class Market : int32_t {
    Bazaar = 0,
    Myket = 1,
    Zarinpal = 2,
};

template <>
struct EnumInfo<Market> {
    static constexpr auto members = EnumInfoSequential<3>({"Bazaar", "Myket", "Zarinpal"});
};

}  // namespace game
