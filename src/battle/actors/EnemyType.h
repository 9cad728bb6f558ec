#pragma once
// The kinds of enemy that walk a route; bosses are BossDiv and BossTribunal.
// Stored as a 32-bit number; travels in JSON, template and pool names as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class EnemyType : int32_t {
    common = 0,
    faster = 1,
    miniBoss = 2,
    Tooth = 3,
    BossDiv = 4,
    BossTribunal = 5,
    Demon = 6,
};

template <>
struct EnumInfo<EnemyType> {
    static constexpr auto members = EnumInfoSequential<7>({
        "common", "faster", "miniBoss", "Tooth", "BossDiv", "BossTribunal", "Demon"});
};

}  // namespace game
