#pragma once
// One deck of the player (or of another player): its number and its slots in order.
#include <cstdint>
#include <vector>

#include "backend/DeckNode.h"
#include "data/JsonNode.h"
#include "data/UnitName.h"
#include "engine/Json.h"

namespace game {

class Deck {
public:
    // Index 0 with the default slots.
    Deck();
    // The given slots, or the default slots when the list is empty.
    Deck(int32_t _index, std::vector<DeckNode> slots);
    // Reads {"index" (default 0), "allDeck"}: an absent "allDeck" gives the default slots, an empty
    // array a deck without slots. A slot whose unit is no member name is replaced, with an error
    // log, by the default slot at its position (so a deck keeps its five); past the fifth it is
    // left out.
    explicit Deck(const JsonNode& json);

    // Five slots numbered 1 to 5: archer, coldMage, fireMage, lightningMage, poisoner, level 1.
    static std::vector<DeckNode> DefultDeck();

    // {"index", "allDeck": [{"index", "unit"}, ...]}: the body of "changeDeck".
    engine::Json ToJson() const;
    // The units of the slots in slot order.
    std::vector<UnitName> GetUnitCollection() const;
    bool HasUnit(UnitName unit) const;

    int32_t index = 0;
    std::vector<DeckNode> allDeck;
};

}  // namespace game
