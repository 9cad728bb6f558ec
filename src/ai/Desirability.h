#pragma once
// The desirability settings of a merge: the score per merge level below the wave's target, and the
// multiplier for a unit one level below it. Read from "data_AI"."desirbility".
#include "data/JsonNode.h"

namespace game {

class Desirability {
public:
    Desirability() = default;
    // {"factor", "disiblityMerge"}; missing members take 53 and 1.
    explicit Desirability(const JsonNode& js);

    float Factor() const { return factor; }
    float DisiblityMerge() const { return disiblityMerge; }

    float factor = 53;
    float disiblityMerge = 1;
};

}  // namespace game
