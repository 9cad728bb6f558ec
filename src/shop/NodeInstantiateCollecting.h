#pragma once
// One reward fly-in task: the kind of counter and the amount won.
#include <cstdint>

#include "shop/TypeParticle.h"

namespace game {

class NodeInstantiateCollecting {
public:
    NodeInstantiateCollecting(TypeParticle type, int32_t addCount) : Type(type), AddCount(addCount) {}

    TypeParticle Type;
    int32_t AddCount;
};

}  // namespace game
