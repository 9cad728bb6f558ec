#pragma once
// The core battle data set by the designers: the per-unit rule constants, the bot's unit roles,
// the battle map per arena, the mana-theft delay and the bot's sticker packs and personalities.
// The match controller holds it; the game only reads these values.
#include <memory>
#include <optional>
#include <vector>

#include "ai/TypeStikerUsePersonality.h"
#include "data/CoreAIData.h"
#include "data/CoreAnimationData.h"
#include "data/CoreMapGame.h"
#include "data/CoreUnitData.h"
#include "data/JsonNode.h"
#include "data/StickerUsePack.h"
#include "data/TypeNumber.h"
#include "data/TypeUnitGamePlay.h"
#include "data/UnitName.h"

namespace game {

class NodeBaseGamePlay {
public:
    NodeBaseGamePlay() = default;
    // Reads the asset's JSON object {"CoreUnitData", "CoreAIData", "CoreMapGame",
    // "CoreAnimationData", "StickerUsePack", "TypeStikerUsePersonality"}; missing members leave
    // their defaults.
    explicit NodeBaseGamePlay(const JsonNode& js);
    // The shipped asset "data/NodeBaseGamePlay.json"; a record with the defaults (logged) when it
    // is missing or malformed.
    static std::shared_ptr<NodeBaseGamePlay> LoadShipped();

    // The number kind of the first entry that lists the unit; none when no entry does (the deck
    // button then shows no number).
    std::optional<game::TypeNumber> GetTypeNumber(UnitName _unit) const;
    // The role of the first entry that lists the unit; Support when none does.
    game::TypeUnitGamePlay GetTypeUniyGamePlay(UnitName _unitName) const;
    // The units of the first entry with the role; nullptr when none has it.
    const std::vector<UnitName>* GetUniyGamePlayCollectionWithType(game::TypeUnitGamePlay _typeUnitGamePlay) const;

    game::CoreUnitData CoreUnitData;
    std::vector<game::CoreAIData> CoreAIData;
    game::CoreMapGame CoreMapGame;
    game::CoreAnimationData CoreAnimationData;
    std::vector<game::StickerUsePack> StickerUsePack;
    game::TypeStikerUsePersonality TypeStikerUsePersonality;
};

}  // namespace game
