#pragma once
// The Drum: its neighbours attack faster by its attack-speed increase.
#include "battle/actors/UnitBuf.h"

namespace game {

class Drum : public UnitBuf {
public:
    // A record whose only statistic is the Drum's AtkSpeedInc.
    std::optional<LevelData> GetEffect() override {
        LevelData e;
        e.SetAtkSpeedInc(baseData.AtkSpeedInc());
        return e;
    }
};

}  // namespace game
