#pragma once
// The multipliers of one merge level of a unit card (entry k-1 is merge level k). A factor of 0,
// or a key that is absent, leaves its statistic unchanged when the merge is applied.
#include "data/BaseData.h"
#include "data/Decimal.h"
#include "data/JsonNode.h"

namespace game {

class MergeData : public BaseData {
public:
    MergeData() = default;
    // Reads one merge object: 22 optional keys; "lightningDmg", "damagePerCharge" and "maxCharge"
    // are integer factors (1.5 there reads as 0), "dmg" a decimal factor.
    explicit MergeData(const JsonNode& js);

    Decimal Dmg() const { return Dmg_; }

private:
    Decimal Dmg_;
};

}  // namespace game
