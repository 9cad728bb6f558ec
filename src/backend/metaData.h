#pragma once
// The player's segments, in order: the names that prefix configuration keys and travel as
// "Segment" in every server call.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace game {

class metaData {
public:
    // AllMySegment as a JSON array of strings, in order.
    engine::Json GetListOfAllSegment() const;

    std::vector<std::string> AllMySegment;
};

}  // namespace game
