#pragma once
// The bot's list of sticker personalities (a value record of the core battle data); the bot draws
// one per match.
#include <vector>

#include "ai/StikerUsePersonality.h"
#include "data/DesignerTable.h"
#include "data/JsonNode.h"

namespace game {

class TypeStikerUsePersonality {
public:
    TypeStikerUsePersonality() = default;
    // Reads {"StikerUsePersonalityCollection": [personality objects]}; anything else gives an empty list.
    explicit TypeStikerUsePersonality(const JsonNode& js)
        : StikerUsePersonalityCollection(DesignerTable::Records<StikerUsePersonality>(
              js["StikerUsePersonalityCollection"], "TypeStikerUsePersonality.StikerUsePersonalityCollection")) {}

    std::vector<StikerUsePersonality> StikerUsePersonalityCollection;
};

}  // namespace game
