#pragma once
// The unit table service: the one scene object through which the client reaches the unit card
// table. It parses the unit table and attack-timing assets when the scene starts and answers
// queries by unit kind and card level: records, level entries, level positions, rarity, maximum
// level, the stored-level shift, deck morale and the critical damage that owned cards give.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/DeckNode.h"
#include "backend/myUnit.h"
#include "data/AnimAttackController.h"
#include "data/LevelData.h"
#include "data/NodeAnimAttackUnit.h"
#include "data/NodeUnitData.h"
#include "data/Rarity.h"
#include "data/UnitColor.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "engine/Object.h"

namespace game {

class OldUnit;
class RemoteConfig;

class UnitDataCTRL : public engine::Behaviour {
public:
    static inline UnitDataCTRL* ins = nullptr;

    void Awake() override { engine::RegisterInstance(ins, this); }
    // Parses data_Unit into the unit table and data_AnimAttack for the attack-timing table.
    void Start() override;
    void OnDestroy() override { engine::ClearInstance(ins, this); }

    // Sets the two text assets and the two designer assets from the shipped files ("data_Unit",
    // "data_AnimAttack", "NodeUnitData", "NodeAnimAttackUnit"), as the scene set-up does before
    // Start. Returns false (each problem logged) when a file is missing or malformed.
    bool LoadShippedAssets();

    // The level entry at position (currentLvl - first CardLvl), clamped to the list.
    const LevelData& GetUnitData(UnitName type, int currentLvl) const;
    // The first level entry with that card level; else as GetUnitData.
    const LevelData& GetUnitDataFixed(UnitName type, int currentLvl) const;
    // currentLvl - first CardLvl; currentLvl itself when the kind has no record or no levels.
    int32_t GetIndexLvl(UnitName type, int currentLvl) const;
    std::shared_ptr<const UnitColor> GetColor(UnitName unitType) const;
    // The record's rarity; None when the kind has no record.
    Rarity GetRarity(UnitName unitName) const;
    // The same after the strict parse of the name (DataError when it names no kind).
    Rarity GetRarity(std::string_view _unitName) const;
    // Every record of that rarity, in table order; std::out_of_range on an empty table.
    std::vector<game::NodeUnitData::Record> GetRarityCollection(Rarity _rarity) const;
    // When the kind's first card level is not 1, adds (first CardLvl - 1) to _lvl.
    void FixedLvlUnit(UnitName _unitName, int& _lvl) const;
    // True when _currentLvl is at or above the last entry's card level.
    bool IsMax(UnitName _unitName, int _currentLvl) const;
    // Deck morale: per slot, the Morale of the level entries from the first up to the one whose
    // CardLvl equals the slot's level (all entries when none does), summed exactly. Morale and
    // sword sums past the decimal's range stay at its limit, sword points at the 32-bit limits.
    float GetMorale(const std::vector<DeckNode>& deck) const;
    // The sum of Morale of every card's effective statistics, each recomputed first.
    float GetMorale(const std::vector<OldUnit*>& _unitCollection) const;
    // One kind's morale: its entries up to the first whose CardLvl is at least _cardLvl.
    float GetMorale(UnitName _unitName, int _cardLvl) const;
    // The player's critical damage: per owned card above its kind's first level, the Sword sum of
    // its levels x 100 truncated; plus the remote value "baceCriticalDamage" (0 when absent).
    int32_t GetSword(const std::vector<myUnit>& _unitCollection);
    // One card's share: 0 at level 0 or for a kind not in the table, else the Sword sum of its
    // levels x 100 rounded half to even. `_isOther` changes nothing.
    int32_t GetSword(UnitName _unitName, int currentLvl, bool _isOther) const;
    std::shared_ptr<const AnimAttackController> GetAnimAttack(UnitName _unitName) const;

    // The card level of the kind's first level entry: the level of a card nobody owns. 1 when the
    // service or the kind's levels are missing.
    static int32_t BaseCardLvl(UnitName kind);

    // The text assets and designer assets the scene gives the service.
    std::string data_Unit;
    std::string data_AnimAttack;
    std::shared_ptr<game::NodeUnitData> NodeUnitData = std::make_shared<game::NodeUnitData>();
    std::shared_ptr<NodeAnimAttackUnit> animAttackData = std::make_shared<NodeAnimAttackUnit>();

private:
    // The record of a kind that must be in the table; std::out_of_range naming it otherwise.
    const UnitData& Require(UnitName unit) const;
    engine::Ref<RemoteConfig> remoteConfig;  // fetched on first use
};

}  // namespace game
