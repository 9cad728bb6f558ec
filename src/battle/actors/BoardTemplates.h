#pragma once
// The object templates of the boards: one battle template per unit kind (a placeholder body per
// kind over a merge-level frame tinted with the card's colours, a touch area and, for attacking
// kinds, the attack rig), the cell-effect table and the deck-button templates.
#include "battle/actors/NodeParticleObject.h"
#include "engine/Prefab.h"

namespace game {

class NodeUnitData;

class BoardTemplates {
public:
    // Registers the battle template of every template name of the unit table asset (names that
    // are no unit kind are skipped); a template already registered is replaced.
    static void RegisterUnitTemplates(const NodeUnitData& table);
    // The template of one kind's battle unit.
    static engine::Prefab UnitTemplate(const std::string& name);
    // The effect table: a lasting mark for each state a unit can be in, a short flash for each
    // one-off event.
    static NodeParticleObject EffectTable();
    // The two deck-button templates: a card with its level label (level-up) or its recharge
    // picture (timed power), declared with the battle's widget templates (BattleScreens).
    static engine::Prefab ManaLevelButton();
    static engine::Prefab ManaPowerButton();

    // Child names in a unit template.
    static constexpr const char* kVisual = "Visual";
    static constexpr const char* kBody = "Body";
    static constexpr const char* kMergeBG = "MergeBG";
    static constexpr const char* kMergeBorder = "MergeBorder";
};

}  // namespace game
