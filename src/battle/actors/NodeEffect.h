#pragma once
// One row of the effect table: a cell-effect kind and the object template shown for it.
#include "battle/actors/EffectOnCell.h"
#include "engine/Prefab.h"

namespace game {

class NodeEffect {
public:
    NodeEffect() = default;
    NodeEffect(game::EffectOnCell kind, engine::Prefab effect) : EffectOnCell(kind), EffectCTRL(std::move(effect)) {}

    bool IsEffectOnCell(game::EffectOnCell kind) const { return EffectOnCell == kind; }
    const engine::Prefab& GetEffect() const { return EffectCTRL; }

    game::EffectOnCell EffectOnCell = game::EffectOnCell::SentryDmgInc;
    engine::Prefab EffectCTRL;
};

}  // namespace game
