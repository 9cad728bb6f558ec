/*
 * Copies the six step pictures as plain texts and builds the arena background table, keyed by
 * int32_t, through DesignerTable::Read; DSOUi::GetBackground later looks its pictures up there.
 */
#include "data/CoreRoadTrophy.h"

#include "data/DesignerTable.h"

namespace game {

CoreRoadTrophy::CoreRoadTrophy(const JsonNode& js)
    : StepStoneActive(js["StepStoneActive"].Text()),
      StepStoneDeActive(js["StepStoneDeActive"].Text()),
      StepGoldActive(js["StepGoldActive"].Text()),
      StepGoldDeActive(js["StepGoldDeActive"].Text()),
      SmallStepGoldActive(js["SmallStepGoldActive"].Text()),
      SmallStepGoldDeActive(js["SmallStepGoldDeActive"].Text()),
      ArenaBackReward(DesignerTable::Read<int32_t>(js["ArenaBackReward"], "ArenaBackReward")) {}

}  // namespace game
