#pragma once
// Which prize tile template a layout uses: with background and name, or without.
#include <cstdint>

namespace game {

enum class ItemPrizeType : int32_t { None = 0, PrizeHasBackAndName = 1, PrizeHasNotBackAndName = 2 };

}  // namespace game
