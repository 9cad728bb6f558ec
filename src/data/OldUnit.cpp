/*
 * Composes a unit's effective statistics from a private copy of its card record and three levels:
 * card, merge and power-up. The Init overloads settle the record and levels first, then store the
 * result of GetLevelData in baseData. MergeLvlUp and ManaLvlUp raise one level and recompute.
 * Since baseData is a cached result, code that changes a level or the record directly must call
 * SetData afterwards.
 */
#include "data/OldUnit.h"

#include <cstdint>
#include <stdexcept>

#include "battle/OppCTRL.h"
#include "data/EnumText.h"
#include "data/UnitDataCTRL.h"
#include "engine/Log.h"
#include "shell/Authorization.h"

namespace game {
namespace {

// The position of a card level counted from the kind's first level, kept within 32 bits.
int32_t IndexFrom(int32_t lvl, int32_t first) {
    // Subtracting in 64 bits avoids signed overflow. Level 5 with first level 3 gives position 2;
    // a level below the first gives a negative position.
    int64_t d = static_cast<int64_t>(lvl) - first;
    if (d > INT32_MAX) return INT32_MAX;
    if (d < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(d);
}

}  // namespace

UnitDataCTRL* OldUnit::Table() {
    // Tried again on each call while the reference is empty, so a table that appears later is
    // still picked up.
    if (!unitDataCTRL) unitDataCTRL = UnitDataCTRL::ins;
    return unitDataCTRL.get();
}

void OldUnit::Init(const game::UnitData& unitData, int _lvl) {
    UnitData.Clone(unitData);
    CardLvl = _lvl;
    UnitName = UnitData._unit;
    UnitDataCTRL* table = Table();
    indexLvl = table ? table->GetIndexLvl(UnitName, _lvl)
                     : (UnitData._levelData.empty() ? _lvl : IndexFrom(_lvl, UnitData._levelData.front().CardLvl()));
    mergeLevel = 0;
    manaLevel = 0;
    baseData = GetLevelData();
}

void OldUnit::Init(game::UnitName _unitName, int _lvl) {
    UnitDataCTRL* table = Table();
    auto rec = table ? table->NodeUnitData->GetData(_unitName) : nullptr;
    // A missing table ends here too, not just a kind the table lacks.
    if (!rec) throw std::out_of_range("unit not in the unit table: " + EnumText::Name(_unitName));
    Init(*rec, _lvl);
}

void OldUnit::Init(const game::UnitData& unitData) {
    Authorization* auth = Authorization::Instance;
    int lvl = auth ? auth->user.GetUnitLvl(unitData._unit) : UnitDataCTRL::BaseCardLvl(unitData._unit);
    Init(unitData, lvl);
}

void OldUnit::Init(const game::UnitData& _unitData, bool _isPlayer, int valueManaLevel, int valueMergeLevel) {
    UnitData.Clone(_unitData);
    UnitName = UnitData._unit;
    mergeLevel = valueMergeLevel;
    manaLevel = valueManaLevel;
    if (_isPlayer) {
        Authorization* auth = Authorization::Instance;
        CardLvl = auth ? auth->user.GetUnitLvl(UnitName) : UnitDataCTRL::BaseCardLvl(UnitName);
        // Without a profile the position is 0, so the first level entry alone counts.
        indexLvl = auth ? auth->user.GetUnitIndexLvl(UnitName) : 0;
    } else {
        OppCTRL* opp = OppCTRL::ins;
        CardLvl = opp ? opp->GetUnitLvl(UnitName) : UnitDataCTRL::BaseCardLvl(UnitName);
        indexLvl = opp ? opp->GetUnitIndexLvl(UnitName) : 0;
        if (CardLvl == 15) engine::Log::Debug("Max Cart: " + EnumText::Name(UnitName));
    }
    baseData = GetLevelData();
    maxLvlMerge = static_cast<int32_t>(UnitData._mergeData.size());
}

void OldUnit::MergeLvlUp() {
    ++mergeLevel;
    baseData = GetLevelData();
}

void OldUnit::ManaLvlUp() {
    ++manaLevel;
    baseData = GetLevelData();
}

void OldUnit::SetData() { baseData = GetLevelData(); }

LevelData OldUnit::GetLevelData() const {
    LevelData acc;
    const auto& levels = UnitData._levelData;
    if (!levels.empty() && indexLvl >= 0) {
        // A card level from the server above the table stops at the last entry.
        size_t last = static_cast<size_t>(indexLvl) < levels.size() ? static_cast<size_t>(indexLvl) : levels.size() - 1;
        // Entries accumulate: position 2 adds entries 0, 1 and 2, while position 7 in a list of 5
        // stops at entry 4.
        for (size_t i = 0; i <= last; ++i) acc.AddData(levels[i]);
    }
    if (mergeLevel > 0) {
        const auto& merges = UnitData._mergeData;
        if (static_cast<size_t>(mergeLevel) > merges.size())
            throw std::out_of_range("merge level " + std::to_string(mergeLevel) + " past the card of " + EnumText::Name(UnitName));
        // Merge entries do not accumulate: merge level 2 adds merges[1] alone.
        acc.AddData(merges[static_cast<size_t>(mergeLevel - 1)]);
    }
    const auto& manas = UnitData._manaData;
    for (int i = 0; i < manaLevel; ++i) {
        // With manaLevel 3 and two entries, both are added and the error is logged once.
        if (static_cast<size_t>(i) >= manas.size()) {
            engine::Log::Error("Mana Bug");
            break;
        }
        acc.AddData(manas[static_cast<size_t>(i)]);
    }
    return acc;
}

}  // namespace game
