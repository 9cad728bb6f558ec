#include "progression/QuestDetaController.h"

#include "engine/Log.h"

namespace game {

// Both draws read the quest designs of the data hub's quest store, which this build does not load
// yet: there is nothing to hand out, so nothing is sent.
void QuestDetaController::TakeQuestDesing(bool) { engine::Log::Warning("Quest draw: no quest designs are loaded"); }

void QuestDetaController::TakeQuestDailies() { engine::Log::Warning("Quest draw: no quest designs are loaded"); }

}  // namespace game
