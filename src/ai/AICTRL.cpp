#include "ai/AICTRL.h"

#include "battle/OppCTRL.h"
#include "battle/Unit.h"
#include "battle/UnitCreator.h"
#include "battle/UnitGameController.h"
#include "battle/WaveCTRL.h"

namespace game {

void AICTRL::Init(bool canRun) {
    if (!waveCTRL) waveCTRL = WaveCTRL::instance;
    if (!oppCTRL) oppCTRL = OppCTRL::ins;
    IsRunBot = canRun;
    if (canRun && oppCTRL) difficulty = oppCTRL->difficulty;
}

void AICTRL::Res() { id = 0; }

int32_t AICTRL::GetCountUnit(UnitName unitName) const {
    OppCTRL* opp = OppCTRL::ins;
    if (!opp || !opp->UnitCreator || !opp->UnitCreator->UnitGameController) return 0;
    const auto& list = opp->UnitCreator->UnitGameController->UnitCollection;
    if (!list) return 0;
    int32_t count = 0;
    for (const engine::Ref<Unit>& unit : *list)
        if (unit && unit->UnitName() == unitName) ++count;
    return count;
}

}  // namespace game
