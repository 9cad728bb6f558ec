/*
 * Scales the chain's lightning damage by position.
 */
#include "battle/actors/BulletLightningMage.h"

#include <algorithm>

namespace game {

int32_t BulletLightningMage::GetDamage(int index) {
    if (percentLightningHit.empty()) return 0;
    const size_t i = std::min(static_cast<size_t>(std::max(index, 0)), percentLightningHit.size() - 1);
    // With the default shares and 25 damage, positions 0, 1 and 2 give 25, 17 and 7; position 5
    // also gives 7.
    const float share = percentLightningHit[i] * static_cast<float>(lightningDamage);
    return static_cast<int32_t>(share);
}

}  // namespace game
