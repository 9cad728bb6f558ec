#pragma once
// One slot of a deck: its slot number, the unit kind in it and the card level the match gives it.
#include <cstdint>

#include "data/JsonNode.h"
#include "data/UnitName.h"
#include "engine/Json.h"

namespace game {

class DeckNode {
public:
    DeckNode() = default;
    DeckNode(int32_t slot, UnitName unit) : index(slot), _unit(unit) {}
    // Reads {"index", "unit"}; a "unit" that is no member name gives None (the deck reader
    // replaces such a slot).
    explicit DeckNode(const JsonNode& json);

    // {"index", "unit"}; the level is not written.
    engine::Json toJson() const;

    int32_t index = 0;
    UnitName _unit = UnitName::None;
    int32_t lvl = 0;  // 0 until the match set-up gives the slot its card level
    bool IsFixed = false;
};

}  // namespace game
