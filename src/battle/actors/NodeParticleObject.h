#pragma once
// The effect table: the rows of cell-effect kinds and their templates, in designer order (the
// first row of a kind counts).
#include <vector>

#include "battle/actors/NodeEffect.h"

namespace game {

class NodeParticleObject {
public:
    // The template of the first row of that kind; null when no row names it.
    const engine::Prefab* GetEffect(EffectOnCell kind) const {
        for (const NodeEffect& row : effectCollectio)
            if (row.IsEffectOnCell(kind)) return &row.GetEffect();
        return nullptr;
    }

    std::vector<NodeEffect> effectCollectio;
};

}  // namespace game
