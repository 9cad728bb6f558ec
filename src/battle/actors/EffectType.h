#pragma once
// The kinds of chain-lightning flash an enemy shows when a lightning hit lands on it.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class EffectType : int32_t {
    Tesla = 0,
    LightningMage = 1,
};

template <>
struct EnumInfo<EffectType> {
    static constexpr auto members = EnumInfoSequential<2>({"Tesla", "LightningMage"});
};

}  // namespace game
