/*
 * Builds decks from given slots or from JSON, falling back to five starter slots when there is no
 * source, and writes them back to JSON. Reading checks each unit name before the slot is built,
 * since DeckNode on its own would turn an unknown name into None.
 */
#include "backend/Deck.h"

#include <algorithm>

#include "backend/ProfileJson.h"
#include "engine/Log.h"

namespace game {

std::vector<DeckNode> Deck::DefultDeck() {
    const UnitName units[] = {UnitName::archer, UnitName::coldMage, UnitName::fireMage, UnitName::lightningMage,
                              UnitName::poisoner};
    std::vector<DeckNode> slots;
    for (int i = 0; i < 5; ++i) {
        // Slot numbers start at 1 while the array starts at 0: units[0], archer, lands in slot 1.
        slots.emplace_back(i + 1, units[i]);
        slots.back().lvl = 1;
    }
    return slots;
}

Deck::Deck() : allDeck(DefultDeck()) {}

Deck::Deck(int32_t _index, std::vector<DeckNode> slots) : index(_index), allDeck(std::move(slots)) {
    // Tests the member, not the parameter, which has already been moved from.
    if (allDeck.empty()) allDeck = DefultDeck();
}

Deck::Deck(const JsonNode& json) : index(ProfileJson::Int(json["index"], 0)) {
    JsonNode slots = json["allDeck"];
    if (!slots.Exists()) {
        allDeck = DefultDeck();
        return;
    }
    const std::vector<DeckNode> defaults = DefultDeck();
    // i is the position in the JSON array, so a bad third element (i = 2) is replaced by slot 3,
    // fireMage, whatever "index" it carried.
    for (size_t i = 0; i < ProfileJson::Count(slots); ++i) {
        JsonNode element = slots[i];
        if (ProfileJson::Member<UnitName>(element["unit"])) {
            allDeck.emplace_back(element);
            continue;
        }
        std::string text = element.Raw() ? element.Raw()->Dump() : "null";
        if (i < defaults.size()) {
            engine::Log::Error("Deck " + std::to_string(index) + ": unknown unit in slot " + text +
                               "; the default slot is used");
            // Only number and unit are copied, so lvl stays 0 like that of the slots read from
            // JSON, not 1 as in DefultDeck.
            allDeck.emplace_back(defaults[i].index, defaults[i]._unit);
        } else {
            engine::Log::Error("Deck " + std::to_string(index) + ": unknown unit in slot " + text + "; left out");
        }
    }
}

engine::Json Deck::ToJson() const {
    engine::Json slots = engine::Json::MakeArray();
    for (const DeckNode& node : allDeck) slots.push_back(node.toJson());
    engine::Json j = engine::Json::MakeObject();
    j.Set("index", index);
    j.Set("allDeck", std::move(slots));
    return j;
}

std::vector<UnitName> Deck::GetUnitCollection() const {
    std::vector<UnitName> units;
    for (const DeckNode& node : allDeck) units.push_back(node._unit);
    return units;
}

bool Deck::HasUnit(UnitName unit) const {
    return std::any_of(allDeck.begin(), allDeck.end(), [unit](const DeckNode& n) { return n._unit == unit; });
}

}  // namespace game
