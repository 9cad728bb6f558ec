/*
 * Holds the constructor that the shorter unit-pair constructors delegate to, and the debug line of
 * a task.
 */
#include "ai/Task.h"

#include "battle/Unit.h"
#include "data/EnumText.h"
#include "engine/Log.h"

namespace game {

Task::Task(game::AiTask aiTask, Unit* myUnit, Unit* unitSelect, float desirbility, bool isUnitSelected)
    : id(myUnit), unitSelect(unitSelect), aiTask(aiTask), desirbility(desirbility), isUnitSelected(isUnitSelected) {}

void Task::Log() const {
    // Tasks built without units, such as spawns, have empty references, so the name is read only
    // after a check.
    auto name = [](const engine::Ref<Unit>& u) { return u ? u->name() : std::string("null"); };
    engine::Log::Debug("id:" + name(id) + "-_type:" + EnumText::Name(_unitType) + "-_selected:" + name(unitSelect) +
                       "-task:" + EnumText::Name(aiTask));
}

}  // namespace game
