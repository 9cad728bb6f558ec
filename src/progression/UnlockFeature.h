#pragma once
// The menu features that reaching an arena unlocks. Stored as a 32-bit number; travels in JSON as
// the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class UnlockFeature : int32_t {
    FactionBooster = 0,
    TournamentClassic = 1,
};

template <>
struct EnumInfo<UnlockFeature> {
    static constexpr auto members = EnumInfoSequential<2>({"FactionBooster", "TournamentClassic"});
};

}  // namespace game
