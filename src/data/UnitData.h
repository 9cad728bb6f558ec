#pragma once
// One unit card definition of the unit table: the kind, its role, targeting rule, rarity, faction
// group, abilities, the statistics of each card level, the multipliers of each merge level, the
// steps of each in-battle power-up, a description and the card's two colours.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Grouping.h"
#include "data/JsonNode.h"
#include "data/LevelData.h"
#include "data/ManaData.h"
#include "data/MergeData.h"
#include "data/Rarity.h"
#include "data/Skill.h"
#include "data/Target.h"
#include "data/UnitColor.h"
#include "data/UnitName.h"
#include "data/UnitType.h"

namespace game {

class UnitData {
public:
    // The description of a card record that has none in the table.
    static constexpr const char* kNoDescription = "بدون توضیحات!!!";

    // Empty lists, unit None, rarity common, no description, no colour.
    UnitData() = default;
    explicit UnitData(UnitName unit) : _unit(unit) {}
    // Reads one card record, keys in order "unit", "unitType", "target", "rarity", "grouping"
    // (strict parses), "skill", "lvlData", "mrgData", "manaData", "description", "color". The first
    // error stops the reading and writes the error log line "UnitData"; the fields read before it
    // stay, the rest keep their initial values, and the colour is set only when the whole record
    // was read.
    explicit UnitData(const JsonNode& js);

    // The light copy used to walk another record's level list: kind, role, target rule, rarity and
    // group, the same skills and levels, empty merge and power-up lists, no description or colour.
    static UnitData LightCopy(const UnitData& other);
    // Makes this record a copy of `other`: its fields and the entries of its lists (the colour
    // object is shared).
    void Clone(const UnitData& other);

    // The first level entry with that card level; the first entry when none has it.
    // std::out_of_range when the record has no levels.
    const LevelData& GetLevelData(int _lvlCard) const;
    // The player's current card level of this unit (asked from the profile each time).
    int32_t CardLvl() const;
    std::shared_ptr<const UnitColor> Color() const { return _color; }

    UnitName _unit = UnitName::None;
    UnitType _type = UnitType::Damage;
    Target _target = Target::none;
    Rarity _rarity = Rarity::common;
    Grouping _grouping = Grouping::All;
    std::vector<Skill> allSkill;
    // Consecutive ascending card levels; the first entry is the kind's first card level.
    std::vector<LevelData> _levelData;
    // Entry k-1 for merge level k.
    std::vector<MergeData> _mergeData;
    // Entry k-1 for the k-th in-battle power-up.
    std::vector<ManaData> _manaData;
    std::string _description;
    std::shared_ptr<const UnitColor> _color;
};

}  // namespace game
