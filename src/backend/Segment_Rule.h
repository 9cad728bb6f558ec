#pragma once
// One condition of a segment definition: a player figure, a comparison and the value it is
// compared with. JSON {"key": Segment_Key name, "operation": text, "value": int}.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/Segment_Key.h"
#include "data/JsonNode.h"
#include "engine/Json.h"

namespace game {

class Segment_Rule {
public:
    Segment_Rule() = default;
    // Lenient: a missing or unknown "key" reads as Frequency (see KeyOf to tell them apart).
    explicit Segment_Rule(const JsonNode& json);

    engine::Json ToJson() const;

    // The key a rule node names by member name; nothing when it names no Segment_Key.
    static std::optional<Segment_Key> KeyOf(const JsonNode& json);

    Segment_Key key = Segment_Key::Frequency;
    std::string operation;
    int32_t value = 0;
};

}  // namespace game
