/*
 * Loads the designers' battle settings once and answers per-unit questions by scanning them in
 * stored order. When a unit is listed in several entries, the earliest one wins. The scans change
 * nothing, so their answers depend only on the loaded lists.
 */
#include "data/NodeBaseGamePlay.h"

#include <algorithm>

#include "data/DesignerTable.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace game {

// Several members carry the names of their types, so inside the class the plain name finds the
// member; the game:: prefix reaches the type.
NodeBaseGamePlay::NodeBaseGamePlay(const JsonNode& js)
    : CoreUnitData(js["CoreUnitData"]),
      CoreAIData(DesignerTable::Records<game::CoreAIData>(js["CoreAIData"], "CoreAIData")),
      CoreMapGame(js["CoreMapGame"]),
      CoreAnimationData(js["CoreAnimationData"]),
      StickerUsePack(DesignerTable::Records<game::StickerUsePack>(js["StickerUsePack"], "StickerUsePack")),
      TypeStikerUsePersonality(js["TypeStikerUsePersonality"]) {}

std::shared_ptr<NodeBaseGamePlay> NodeBaseGamePlay::LoadShipped() {
    std::string error;
    auto js = engine::Assets::LoadJson("data/NodeBaseGamePlay.json", &error);
    if (!js) {
        engine::Log::Error("NodeBaseGamePlay: " + error);
        // Callers get a usable object even on failure, never a null pointer.
        return std::make_shared<NodeBaseGamePlay>();
    }
    return std::make_shared<NodeBaseGamePlay>(JsonNode(*js));
}

std::optional<game::TypeNumber> NodeBaseGamePlay::GetTypeNumber(UnitName _unit) const {
    for (const auto& entry : CoreUnitData.NumberUnitLevelUp) {
        const auto& units = entry.UnitCollection;
        if (std::find(units.begin(), units.end(), _unit) != units.end()) return entry.TypeNumber;
    }
    return std::nullopt;
}

game::TypeUnitGamePlay NodeBaseGamePlay::GetTypeUniyGamePlay(UnitName _unitName) const {
    for (const auto& role : CoreAIData)
        if (std::find(role.UnitName.begin(), role.UnitName.end(), _unitName) != role.UnitName.end())
            return role.TypeUnitGamePlay;
    // Support also covers unlisted units, so the result alone does not tell them from units listed
    // as Support.
    return game::TypeUnitGamePlay::Support;
}

// The pointer leads into CoreAIData and is valid only while that vector is unchanged. A role with
// no units gives an empty list, not nullptr.
const std::vector<UnitName>* NodeBaseGamePlay::GetUniyGamePlayCollectionWithType(game::TypeUnitGamePlay _typeUnitGamePlay) const {
    for (const auto& role : CoreAIData)
        if (role.TypeUnitGamePlay == _typeUnitGamePlay) return &role.UnitName;
    return nullptr;
}

}  // namespace game
