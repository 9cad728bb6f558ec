#pragma once
// The lightning mage's chain bullet: each chain position takes its own share of the lightning
// damage (100 %, 70 % and 30 % by default).
#include <vector>

#include "battle/actors/BulletContinuous.h"

namespace game {

class BulletLightningMage : public BulletContinuous {
public:
    // Share `index` (the last share for positions beyond the list) x lightningDamage, truncated.
    int32_t GetDamage(int index) override;

    std::vector<float> percentLightningHit{1.0f, 0.7f, 0.3f};
};

}  // namespace game
