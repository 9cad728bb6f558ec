#pragma once
// What every chest has: its level and its kind.
#include <cstdint>

#include "shop/ChestType.h"

namespace game {

class BaseChest {
public:
    int32_t Lvl() const { return _lvl; }
    ChestType chestType() const { return _chestType; }

    int32_t _lvl = 1;
    ChestType _chestType = ChestType::None;
};

}  // namespace game
