#pragma once
// The attack-animation timings of one unit kind, one entry per merge level.
#include <vector>

#include "data/BaseAnimAttack.h"
#include "data/JsonNode.h"

namespace game {

class AnimAttackController {
public:
    AnimAttackController() = default;
    // One entry per element of the array, in order.
    explicit AnimAttackController(const JsonNode& js);

    const std::vector<BaseAnimAttack>& GetData() const { return BaseData; }
    int GetCount() const { return static_cast<int>(BaseData.size()); }
    // The first entry for that merge level; nullptr when none.
    const BaseAnimAttack* GetBaseAnimAttack(int _lvl) const;

    std::vector<BaseAnimAttack> BaseData;
};

}  // namespace game
