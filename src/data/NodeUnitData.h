#pragma once
// The unit table asset: the parsed card records grouped by rarity, with the names of the battle
// unit templates, the card pictures, the card atlas and the merge-level background and border
// sprites (resolved to pictures by the 2D layer), and the list queries over the records.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Grouping.h"
#include "data/JsonNode.h"
#include "data/Rarity.h"
#include "data/UnitData.h"
#include "data/UnitName.h"

namespace game {

class NodeUnitData {
public:
    using Record = std::shared_ptr<const UnitData>;

    // Loads the table from the unit table JSON array: one record per element, then regrouped by
    // rarity (common, rare, epic, Legendary, each in array order); records of rarity None are left
    // out. Anything but an array gives an empty table.
    void SetData(const JsonNode& js);
    // Fills the designer fields from the designer asset: {"unitTemplates", "resorse", "uiResorse",
    // "backgroundSprite", "borderSprite"}, each an array of names.
    void SetDesignerData(const JsonNode& js);

    // The whole list, or nullptr when it is empty.
    const std::vector<Record>* GetData() const { return data.empty() ? nullptr : &data; }
    // The first record of the kind; none (and the debug line "Null: " with the name) when absent.
    Record GetData(UnitName _unit) const;
    std::vector<UnitName> GetUnitNameCollection() const;
    // Every kind for All, else the kinds of that group, in table order.
    std::vector<UnitName> GetGrouping(Grouping _grouping) const;
    std::vector<Record> SortWithRarity(Rarity _rarity) const;
    // The name of the battle unit template named after the kind; none when there is no such one.
    std::optional<std::string> GetUnitTemplate(UnitName _unit) const;
    // The atlas sprite named after the kind; none when the atlas has none.
    std::optional<std::string> GetImg(UnitName _unit) const;
    // The card sprite of that name; none and the error line "Null Image Unit: " with the name.
    std::optional<std::string> GetImg(const std::string& _unit) const;
    int GetCount() const { return static_cast<int>(data.size()); }
    // The merge level's in-battle background and border; std::out_of_range past the arrays.
    const std::string& GetBGGamePlay(int _lvl) const;
    const std::string& GetBorderGamePlay(int _lvl) const;

    std::vector<std::string> unitTemplates;  // battle unit template names, one per UnitName member
    std::vector<std::string> resorse;        // card sprite names, each named after a unit
    std::vector<std::string> uiResorse;      // the card atlas: one sprite per UnitName member name
    std::vector<Record> data;                // the parsed table, replaced on load
    std::vector<std::string> backgroundSprite;  // position = merge level
    std::vector<std::string> borderSprite;      // position = merge level
};

}  // namespace game
