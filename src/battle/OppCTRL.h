#pragma once
// The opponent's side of the board. For now it holds the opponent's unit cards and answers their
// card levels for the card views.
#include <cstdint>
#include <vector>

#include "backend/myUnit.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"

namespace game {

class OppCTRL : public engine::Behaviour {
public:
    static inline OppCTRL* ins = nullptr;

    void Awake() override { ins = this; }
    void OnDestroy() override {
        if (ins == this) ins = nullptr;
    }

    // The card level of the first of the opponent's cards of that kind; else the card level of the
    // kind's first level entry in the unit table.
    int32_t GetUnitLvl(UnitName kind) const;
    // The level position (UnitDataCTRL::GetIndexLvl) of the first of the opponent's cards of that
    // kind; 0 when there is none.
    int32_t GetUnitIndexLvl(UnitName kind) const;

    std::vector<myUnit> myUnits;
};

}  // namespace game
