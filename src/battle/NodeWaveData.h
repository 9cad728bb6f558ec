#pragma once
// The wave table as a designer asset: every wave of the table, in the table's order. Waves are
// found by their number, not by their place.
#include <vector>

#include "battle/Wave.h"
#include "data/JsonNode.h"

namespace game {

class NodeWaveData {
public:
    // Replaces the waves with one per array element. A wave with a broken entry stops the reading
    // there (logged); the waves read before it stay.
    void SetData(const JsonNode& js);
    // The first wave whose number is `number`, or null.
    const Wave* GetWave(int number) const;

    std::vector<Wave> allWave;
};

}  // namespace game
