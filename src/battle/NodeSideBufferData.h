#pragma once
// One buff held by a board cell: the buffer unit that put it there (which identifies the buff)
// and the statistics it adds to the unit standing on the cell.
#include "data/LevelData.h"
#include "engine/Object.h"

namespace game {

class UnitBuf;

class NodeSideBufferData {
public:
    NodeSideBufferData(UnitBuf* buffer, LevelData effect);

    // The buffer unit, or null once it is gone.
    UnitBuf* UnitBufer() const { return bufer_.get(); }
    const LevelData& EffectData() const { return effect_; }
    void SetEffectData(LevelData effect) { effect_ = std::move(effect); }

private:
    engine::Ref<UnitBuf> bufer_;
    const UnitBuf* identity_;  // compared even after the buffer is gone
    LevelData effect_;

    friend class Cell;
};

}  // namespace game
