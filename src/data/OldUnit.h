#pragma once
// The card-side holder of a unit's effective statistics, the base of the collection's card
// widget: a private copy of the unit's card record, its card, merge and power-up levels, and the
// statistics composed from them (level entries summed, times the merge entry, plus power-ups).
#include <cstdint>

#include "data/LevelData.h"
#include "data/UnitData.h"
#include "data/UnitDataCTRL.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {


class OldUnit : public engine::Behaviour {
public:
    // Copies the record, sets the card level and its level position, merge and power-up levels 0,
    // and composes the statistics.
    void Init(const game::UnitData& unitData, int _lvl);
    // The same with the table record of the kind (std::out_of_range when it is not in the table).
    void Init(game::UnitName _unitName, int _lvl);
    // The same at the player's card level of the kind.
    void Init(const game::UnitData& unitData);
    // Copies the record with the given merge and power-up levels, taking the card level and its
    // position from the player's profile (_isPlayer) or from the opponent's side.
    void Init(const game::UnitData& _unitData, bool _isPlayer, int valueManaLevel, int valueMergeLevel);

    void MergeLvlUp();
    void ManaLvlUp();
    // Recomputes baseData.
    void SetData();
    Decimal GetMoral() const { return baseData.Morale(); }
    // The composition, as a new record: the level entries at positions 0 .. indexLvl (a position
    // past the list stops at the last entry; a negative one adds none), the merge entry of
    // mergeLevel when above 0 (std::out_of_range past the list), then the first manaLevel power-up
    // entries; when there are fewer, the error line "Mana Bug" is written and the rest skipped.
    LevelData GetLevelData() const;

    int32_t mergeLevel = 0;  // 0 = not merged
    int32_t manaLevel = 0;   // power-ups taken
    int32_t indexLvl = 0;    // position of the card level in the level list
    int32_t CardLvl = 0;
    game::UnitData UnitData;
    LevelData baseData;
    int32_t maxLvlMerge = 0;  // the card's number of merge entries
    game::UnitName UnitName = game::UnitName::None;

private:
    UnitDataCTRL* Table();
    engine::Ref<UnitDataCTRL> unitDataCTRL;  // fetched on first use
};

}  // namespace game
