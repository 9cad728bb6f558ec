/*
 * Builds unit card records from JSON, copies them in a light or a full form, and finds the entry
 * for a card level. Reading fills the fields in a fixed order and ends at the first DataError, so
 * a record can be partly filled and still be used. The lookups therefore handle an empty level
 * list themselves: GetLevelData raises, while CardLvl needs the list only when there is no
 * profile.
 */
#include "data/UnitData.h"

#include <stdexcept>

#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"
#include "shell/Authorization.h"

namespace game {

UnitData::UnitData(const JsonNode& js) {
    try {
        // The kind is read first so that the debug line in the handler can name the record; if
        // this parse itself fails, the name logged is that of None.
        _unit = EnumText::Parse<UnitName>(js["unit"].Text());
        _type = EnumText::Parse<UnitType>(js["unitType"].Text());
        _target = EnumText::Parse<Target>(js["target"].Text());
        _rarity = EnumText::Parse<Rarity>(js["rarity"].Text());
        _grouping = EnumText::Parse<Grouping>(js["grouping"].Text());
        JsonNode skills = js["skill"];
        // A node that is no array leaves the list empty without an error. An entry that raises
        // DataError ends the reading, and the entries before it stay in the list. The three lists
        // below work the same way.
        for (size_t i = 0; skills.IsArray() && i < skills.Count(); ++i) allSkill.emplace_back(skills[i]);
        JsonNode levels = js["lvlData"];
        for (size_t i = 0; levels.IsArray() && i < levels.Count(); ++i) _levelData.emplace_back(levels[i]);
        JsonNode merges = js["mrgData"];
        for (size_t i = 0; merges.IsArray() && i < merges.Count(); ++i) _mergeData.emplace_back(merges[i]);
        JsonNode manas = js["manaData"];
        for (size_t i = 0; manas.IsArray() && i < manas.Count(); ++i) _manaData.emplace_back(manas[i]);
        // The placeholder stands in for an absent key only; a present text is kept, even empty.
        JsonNode description = js["description"];
        _description = description.IsNull() ? std::string(kNoDescription) : std::string(description.Text());
        JsonNode color = js["color"];
        if (!color.IsNull()) _color = std::make_shared<const UnitColor>(color);
    } catch (const DataError& e) {
        engine::Log::Error("UnitData");
        engine::Log::Debug(std::string("UnitData ") + EnumText::Name(_unit) + ": " + e.what());
    }
}

UnitData UnitData::LightCopy(const UnitData& other) {
    // The description stays an empty string here, not kNoDescription, since only the JSON
    // constructor puts the placeholder in.
    UnitData d;
    d._grouping = other._grouping;
    d._unit = other._unit;
    d._type = other._type;
    d._target = other._target;
    d._rarity = other._rarity;
    d.allSkill = other.allSkill;
    d._levelData = other._levelData;
    return d;
}

// The lists are overwritten, so references that GetLevelData gave out from this record earlier
// must not be used afterwards.
void UnitData::Clone(const UnitData& other) {
    if (this == &other) return;
    _unit = other._unit;
    _type = other._type;
    _target = other._target;
    _rarity = other._rarity;
    _grouping = other._grouping;
    _description = other._description;
    allSkill = other.allSkill;
    _levelData = other._levelData;
    _mergeData = other._mergeData;
    _manaData = other._manaData;
    _color = other._color;
}

const LevelData& UnitData::GetLevelData(int _lvlCard) const {
    if (_levelData.empty()) throw std::out_of_range("unit record without levels: " + EnumText::Name(_unit));
    // With card levels 3, 4, 5, asking for 4 gives the second entry, but asking for 9 gives the
    // entry for 3. UnitDataCTRL::GetUnitData differs: it clamps to the nearer end and would give
    // the entry for 5.
    for (const auto& l : _levelData)
        if (l.CardLvl() == _lvlCard) return l;
    return _levelData.front();
}

int32_t UnitData::CardLvl() const {
    Authorization* auth = Authorization::Instance;
    if (auth) return auth->user.GetUnitLvl(_unit);
    // Before start-up has made the profile: the kind's first card level, as for a card not owned.
    return _levelData.empty() ? 1 : _levelData.front().CardLvl();
}

}  // namespace game
