/*
 * Answers whether a text is a known game name and which rarity a unit has. One unit table serves
 * UnitRarity, IsUnit and UnitsOf, and its rarity texts must match Rarities(), which gives them
 * their order. The other checks search a fixed list of their own. Comparison is exact, so letter
 * case and the odd spellings are part of each name.
 */
#include "GameNames.h"

#include <algorithm>
#include <map>

namespace standin::names {
namespace {

bool In(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Built once, by the lambda, at first use. A sorted map gives UnitsOf its name order, and
// std::less<> lets a string_view be looked up without making a string.
const std::map<std::string, std::string, std::less<>>& UnitTable() {
    static const std::map<std::string, std::string, std::less<>> table = [] {
        std::map<std::string, std::string, std::less<>> t;
        for (const char* u : {"archer", "coldMage", "fireMage", "poisoner", "lightningMage", "Thrower", "reaper"})
            t[u] = "common";
        for (const char* u : {"engineer", "drum", "magicCauldron", "alchemist", "hunter", "chemist", "Sentry", "Mime",
                              "Catapult", "Bruiser"})
            t[u] = "rare";
        for (const char* u : {"portalKeeper", "plagueDoctor", "Rogue", "Tesla", "Hex", "Executioner", "Zealot", "Joker",
                              "Stasis", "Vampire", "Pyrotechnic", "Trapper"})
            t[u] = "epic";
        // "Legendary" has a capital letter, unlike the other three rarities. Written "legendary"
        // here, these units would get rank -1 from RarityRank and be missing from
        // UnitsOf("Legendary").
        for (const char* u : {"Piestess", "Thunderer", "Daryad", "Shaman", "Kurd", "Ninja", "Demonologist", "Monk"})
            t[u] = "Legendary";
        return t;
    }();
    return table;
}

}  // namespace

const std::vector<std::string>& Rarities() {
    static const std::vector<std::string> list = {"common", "rare", "epic", "Legendary"};
    return list;
}

// The rank is the position in the list, so "common" is 0 and "Legendary" 3. Inserting a rarity
// shifts the ranks after it. Because -1 lies below "common", test for it before using the rank as
// an index.
int RarityRank(std::string_view rarity) {
    const auto& list = Rarities();
    auto it = std::find(list.begin(), list.end(), rarity);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// An unknown name gives "", which RarityRank turns into -1, so the two can be chained without a
// check between them.
std::string UnitRarity(std::string_view unit) {
    auto it = UnitTable().find(unit);
    return it == UnitTable().end() ? "" : it->second;
}

bool IsUnit(std::string_view name) { return UnitTable().count(name) > 0; }

// Walks the whole table. The order is by byte, capitals first: for "common" the list starts with
// "Thrower", then "archer".
std::vector<std::string> UnitsOf(std::string_view rarity) {
    std::vector<std::string> units;
    for (const auto& [unit, of] : UnitTable())
        if (of == rarity) units.push_back(unit);
    return units;
}

bool IsHero(std::string_view name) {
    static const std::vector<std::string> list = {"Trainer", "Hadi", "Arash"};
    return In(list, name);
}

// The stickers in DefaultStickers() and those of the authored players are all in this list; a
// sticker added there belongs here too.
bool IsSticker(std::string_view name) {
    static const std::vector<std::string> list = {
        "SkeletonCry", "SkeletonFire", "SkeletonLike", "SkeletonSleep", "JokerCry",      "JokerFanary",
        "JokerGang",   "JokerHaHaHa",  "JokerHappy",   "WitcherAngry",  "WitcherWink",   "WitcherCry",
        "WitcherGang", "TeamaAngry",   "TeamaCry",     "TeamaCup",      "TeamaDizzy",    "ArcherAttack",
        "ArcherCrying", "ArcherClapping", "ArcherSurprise"};
    return In(list, name);
}

// "Hero" here is a kind of chest. It is also a prize type, but not a name IsHero accepts.
bool IsChestType(std::string_view name) {
    static const std::vector<std::string> list = {
        "Wood",         "Steel",        "Gold",         "WoodPermium", "SteelPermium", "Legend", "OfferSilver",
        "OfferGold",    "OfferCrystal", "OfferLegend1", "OfferLegend2", "OfferLegend3", "Hero",   "BattlePassLegendery"};
    return In(list, name);
}

// "None" is accepted here and in IsQuestVar, while the sticker and chest checks refuse it. "Chest"
// is the prize kind, not a chest type.
bool IsPrizeType(std::string_view name) {
    static const std::vector<std::string> list = {"None",    "coin",    "gem", "card", "Crystal",
                                                  "Chest", "Sticker", "BattlePassPoint", "Hero"};
    return In(list, name);
}

// The spelling "Charecter" must stay: a body with "PlayWithCharacter" is refused.
bool IsQuestVar(std::string_view name) {
    static const std::vector<std::string> list = {
        "None",          "PlayCount",      "WinGame",        "UpdateCharacter",  "OpenChest",     "PowerUpManaAll",
        "PowerUpMana2",  "PowerUpMana3",   "PowerUpMana4",   "PowerUpMana5",     "MergingRankAll", "MergingRank2",
        "MergingRank3",  "MergingRank4",   "MergingRank5",   "MergingRank6",     "MergingRank7",  "KillFastEnemy",
        "KillCommonEnemy", "KillMiniBossEnemy", "KillBossEnemy", "UseHero",      "EnterWave2",    "EnterWave3",
        "EnterWave4",    "PlayWithCharecter", "WinWithCharecter", "SpawnUnit",   "RecordCountKill"};
    return In(list, name);
}

bool IsQuestType(std::string_view name) {
    static const std::vector<std::string> list = {"Dailies", "Seasonal", "Events"};
    return In(list, name);
}

const std::vector<std::string>& DefaultStickers() {
    static const std::vector<std::string> list = {"WitcherAngry", "WitcherCry", "WitcherGang", "WitcherWink"};
    return list;
}

// The order is the slot order, so it must not be sorted or rearranged.
const std::vector<std::string>& DefaultDeckUnits() {
    static const std::vector<std::string> list = {"archer", "coldMage", "fireMage", "lightningMage", "poisoner"};
    return list;
}

}  // namespace standin::names
