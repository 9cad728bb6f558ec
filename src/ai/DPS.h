#pragma once
// The damage term of the bot's merge threshold: the ratio of its total damage per second to a
// common enemy's health is clamped to [minClamp, maxClamp], less minDif, times factor, plus
// minFactor. Read from "data_AI"."DPS".
#include <cstdint>

#include "data/JsonNode.h"

namespace game {

class DPS {
public:
    DPS() = default;
    // {"factor": int, "minDif", "minFactor": int, "minClamp", "maxClamp"}; a missing member takes
    // its default (53, 0.5, 10, 0.5, 2).
    explicit DPS(const JsonNode& js);

    int32_t Factor() const { return factor; }
    float MinDif() const { return minDif; }
    int32_t MinFactor() const { return minFactor; }
    float MinClamp() const { return minClamp; }
    float MaxClamp() const { return maxClamp; }

    int32_t factor = 53;
    float minDif = 0.5f;
    int32_t minFactor = 10;
    float minClamp = 0.5f;
    float maxClamp = 2;
};

}  // namespace game
