/*
 * Finds an icon template by linear scan; the pointer refers into objects and lasts only until that
 * vector changes.
 */
#include "shop/ObjectTakeParticle.h"

namespace game {

const engine::Prefab* ObjectTakeParticle::GetObject(TypeParticle type) const {
    for (const auto& [kind, icon] : objects)
        if (kind == type) return &icon;
    return nullptr;
}

}  // namespace game
