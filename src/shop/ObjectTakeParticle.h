#pragma once
// The designer's list of fly-in icon templates: which icon flies for each kind of reward.
#include <utility>
#include <vector>

#include "engine/Prefab.h"
#include "shop/TypeParticle.h"

namespace game {

class ObjectTakeParticle {
public:
    // The first icon template listed for the kind; null when none is.
    const engine::Prefab* GetObject(TypeParticle type) const;

    std::vector<std::pair<TypeParticle, engine::Prefab>> objects;
};

}  // namespace game
