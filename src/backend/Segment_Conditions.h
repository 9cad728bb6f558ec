#pragma once
// One segment definition of the remote configuration: where it stands in the evaluation order,
// the segment's name, an optional group that joins the names of its holding members, and the
// rules that must all hold. JSON {"index": int, "segname": text, "group": text, "ifs": [rule]}.
#include <cstdint>
#include <string>
#include <vector>

#include "backend/Segment_Rule.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class Segment_Conditions {
public:
    Segment_Conditions() = default;
    explicit Segment_Conditions(const JsonNode& json);

    engine::Json ToJson() const;

    int32_t index = 0;
    std::string name;
    std::string group;
    std::vector<Segment_Rule> ifs;
};

}  // namespace game
