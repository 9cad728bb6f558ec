/*
 * Holds the card records in rarity order and answers queries over them and over the designers'
 * name lists. SetData and SetDesignerData fill separate members, so neither needs the other to
 * have run. Record queries keep table order, and picture and template lookups compare whole names
 * exactly.
 */
#include "data/NodeUnitData.h"

#include <stdexcept>

#include "data/EnumText.h"
#include "engine/Log.h"

namespace game {
namespace {

std::vector<std::string> Names(const JsonNode& arr) {
    std::vector<std::string> out;
    if (!arr.IsArray()) return out;
    // Each element gives one entry, since for backgroundSprite and borderSprite the position is
    // the merge level and a skipped element would shift the later ones.
    for (size_t i = 0; i < arr.Count(); ++i) out.emplace_back(arr[i].Text());
    return out;
}

// Bounds-checked access shared by the two merge-level getters: with 5 names, 0 to 4 are valid and
// 5 or -1 throws. The text in what names the list in the message.
const std::string& At(const std::vector<std::string>& list, int i, const char* what) {
    if (i < 0 || static_cast<size_t>(i) >= list.size())
        throw std::out_of_range(std::string(what) + " has no entry for merge level " + std::to_string(i));
    return list[static_cast<size_t>(i)];
}

}  // namespace

void NodeUnitData::SetData(const JsonNode& js) {
    std::vector<Record> loaded;
    if (js.IsArray())
        for (size_t i = 0; i < js.Count(); ++i) loaded.push_back(std::make_shared<const UnitData>(js[i]));
    // One pass per rarity keeps array order within each group: rare A, common B, rare C becomes B,
    // A, C.
    std::vector<Record> grouped;
    grouped.reserve(loaded.size());
    for (Rarity r : {Rarity::common, Rarity::rare, Rarity::epic, Rarity::Legendary})
        for (const auto& rec : loaded)
            if (rec->_rarity == r) grouped.push_back(rec);
    // The table is replaced only at the end, so an exception while a record is being parsed leaves
    // the old one in place.
    data = std::move(grouped);
}

void NodeUnitData::SetDesignerData(const JsonNode& js) {
    unitTemplates = Names(js["unitTemplates"]);
    resorse = Names(js["resorse"]);
    uiResorse = Names(js["uiResorse"]);
    backgroundSprite = Names(js["backgroundSprite"]);
    borderSprite = Names(js["borderSprite"]);
}

// The caller shares ownership, so a record it holds outlives a later SetData.
NodeUnitData::Record NodeUnitData::GetData(UnitName _unit) const {
    for (const auto& rec : data)
        if (rec->_unit == _unit) return rec;
    engine::Log::Debug("Null: " + EnumText::Name(_unit));
    return nullptr;
}

std::vector<UnitName> NodeUnitData::GetUnitNameCollection() const {
    std::vector<UnitName> out;
    out.reserve(data.size());
    for (const auto& rec : data) out.push_back(rec->_unit);
    return out;
}

std::vector<UnitName> NodeUnitData::GetGrouping(Grouping _grouping) const {
    // All is answered first because the comparison below would match only records whose own group
    // is All.
    if (_grouping == Grouping::All) return GetUnitNameCollection();
    std::vector<UnitName> out;
    for (const auto& rec : data)
        if (rec->_grouping == _grouping) out.push_back(rec->_unit);
    return out;
}

// Filters without reordering; a rarity with no records gives an empty list.
std::vector<NodeUnitData::Record> NodeUnitData::SortWithRarity(Rarity _rarity) const {
    std::vector<Record> out;
    for (const auto& rec : data)
        if (rec->_rarity == _rarity) out.push_back(rec);
    return out;
}

std::optional<std::string> NodeUnitData::GetUnitTemplate(UnitName _unit) const {
    std::string name = EnumText::Name(_unit);
    for (const auto& t : unitTemplates)
        if (t == name) return t;
    return std::nullopt;
}

std::optional<std::string> NodeUnitData::GetImg(UnitName _unit) const {
    std::string name = EnumText::Name(_unit);
    for (const auto& s : uiResorse)
        if (s == name) return s;
    return std::nullopt;
}

// Searches resorse, whereas the overload for a kind searches uiResorse and reports a miss without
// logging.
std::optional<std::string> NodeUnitData::GetImg(const std::string& _unit) const {
    for (const auto& s : resorse)
        if (s == _unit) return s;
    engine::Log::Error("Null Image Unit: " + _unit);
    return std::nullopt;
}

const std::string& NodeUnitData::GetBGGamePlay(int _lvl) const { return At(backgroundSprite, _lvl, "backgroundSprite"); }

const std::string& NodeUnitData::GetBorderGamePlay(int _lvl) const { return At(borderSprite, _lvl, "borderSprite"); }

}  // namespace game
