#pragma once
// The Hex: its neighbours' hits may kill outright, by its instant-kill chance.
#include "battle/actors/UnitBuf.h"

namespace game {

class Hex : public UnitBuf {
public:
    // A record whose only statistic is the Hex's InstantKillChance.
    std::optional<LevelData> GetEffect() override {
        LevelData e;
        e.SetInstantKillChance(baseData.InstantKillChance());
        return e;
    }
};

}  // namespace game
