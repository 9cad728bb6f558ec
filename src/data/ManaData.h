#pragma once
// One in-battle mana power-up step of a unit card (entry k-1 is the k-th power-up): what it adds
// to the unit's statistics.
#include <cstdint>

#include "data/BaseData.h"
#include "data/Decimal.h"
#include "data/JsonNode.h"

namespace game {

class ManaData : public BaseData {
public:
    ManaData() = default;
    // Reads one power-up object: 23 optional keys, absent = 0.
    explicit ManaData(const JsonNode& js);

    int32_t Dmg() const { return Dmg_; }
    int32_t AreaDmg() const { return AreaDmg_; }
    Decimal SlowTarget() const { return SlowTarget_; }
    Decimal TrapDur() const { return TrapDur_; }
    Decimal StunChance() const { return StunChance_; }

private:
    int32_t Dmg_ = 0;
    int32_t AreaDmg_ = 0;
    Decimal SlowTarget_;
    Decimal TrapDur_;
    Decimal StunChance_;
};

}  // namespace game
