#pragma once
// The member names the client's enumerations travel as, so the stand-in can refuse a body that
// names a unit, hero, sticker or chest the game does not have.
#include <string>
#include <string_view>
#include <vector>

namespace standin::names {

// Rarities from lowest to highest: "common", "rare", "epic", "Legendary".
const std::vector<std::string>& Rarities();
// The rank of a rarity in Rarities(), or -1.
int RarityRank(std::string_view rarity);
// The rarity of a unit (the unit table's), or "" for a name that is no unit.
std::string UnitRarity(std::string_view unit);
bool IsUnit(std::string_view name);
// The units of a rarity, in name order; none for a text that is no rarity.
std::vector<std::string> UnitsOf(std::string_view rarity);
bool IsHero(std::string_view name);        // "Trainer", "Hadi", "Arash"
bool IsSticker(std::string_view name);     // any sticker but "None"
bool IsChestType(std::string_view name);   // any chest type but "None"
bool IsPrizeType(std::string_view name);
bool IsQuestVar(std::string_view name);
bool IsQuestType(std::string_view name);

// The four stickers every player owns: "WitcherAngry", "WitcherCry", "WitcherGang", "WitcherWink".
const std::vector<std::string>& DefaultStickers();
// The default deck's units, slot 1 to 5.
const std::vector<std::string>& DefaultDeckUnits();

}  // namespace standin::names
