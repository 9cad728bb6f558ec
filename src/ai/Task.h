#pragma once
// One decision of the bot: a spawn (with its kind, or None for a kind drawn from the deck), a
// power-up of a kind, a merge of one unit into another with its desirability, or a hero use. Merge
// candidates are tasks too, scored and sorted before one is chosen. The task runner of the bot
// controller carries a task out.
#include <cstdint>

#include "ai/AiTask.h"
#include "data/UnitName.h"
#include "engine/Object.h"

namespace game {

class Hero;
class Unit;

class Task {
public:
    Task() = default;
    explicit Task(game::AiTask aiTask) : aiTask(aiTask) {}
    Task(game::AiTask aiTask, float desirbility) : aiTask(aiTask), desirbility(desirbility) {}
    Task(game::AiTask aiTask, UnitName myUnitType) : _unitType(myUnitType), aiTask(aiTask) {}
    // A merge candidate: `myUnit` is moved onto `unitSelect`.
    Task(game::AiTask aiTask, Unit* myUnit, Unit* unitSelect, float desirbility)
        : Task(aiTask, myUnit, unitSelect, desirbility, true) {}
    Task(game::AiTask aiTask, Unit* myUnit, Unit* unitSelect, float desirbility, bool isUnitSelected);
    Task(game::AiTask aiTask, Unit* myUnit, Unit* unitSelect) : Task(aiTask, myUnit, unitSelect, 0.0f, true) {}
    Task(game::AiTask aiTask, Unit* myUnit, Unit* unitSelect, bool isUnitSelected)
        : Task(aiTask, myUnit, unitSelect, 0.0f, isUnitSelected) {}

    // The debug line "id:{0}-_type:{1}-_selected:{2}-task:{3}".
    void Log() const;

    // Merge: the unit that is moved.
    engine::Ref<Unit> id;
    // Spawn: the kind to place (None: one drawn from the deck); power-up: the kind powered up.
    UnitName _unitType = UnitName::None;
    // Merge: the unit merged into.
    engine::Ref<Unit> unitSelect;
    engine::Ref<Hero> _hero;  // set by no decision
    game::AiTask aiTask = game::AiTask::spown;
    // Merge candidates: the score compared with the merge threshold.
    float desirbility = 0;
    bool isUnitSelected = false;
};

}  // namespace game
