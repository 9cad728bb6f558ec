/*
 * Reads timing entries from a JSON array and finds one by merge level.
 */
#include "data/AnimAttackController.h"

namespace game {

AnimAttackController::AnimAttackController(const JsonNode& js) {
    if (!js.IsArray()) return;
    for (size_t i = 0; i < js.Count(); ++i) BaseData.emplace_back(js[i]);
}

// The pointer leads into BaseData, so it must not be kept across changes to that list.
const BaseAnimAttack* AnimAttackController::GetBaseAnimAttack(int _lvl) const {
    for (const auto& e : BaseData)
        if (e.Check(_lvl)) return &e;
    return nullptr;
}

}  // namespace game
