#pragma once
// The family of a sticker: common, or given in one season only.
// Stored as a 32-bit number; travels in JSON and preferences as the member name.
#include <cstdint>

#include "data/EnumInfo.h"

namespace game {

enum class StickerType : int32_t {
    None = 0,
    Common = 1,
    Season = 2,
};

template <>
struct EnumInfo<StickerType> {
    static constexpr auto members = EnumInfoSequential<3>({"None", "Common", "Season"});
};

}  // namespace game
