#include "progression/RoadTrophy.h"

namespace game {

void RoadTrophy::SetBattlePassPoint(const JsonNode& json) {
    if (!Seasion) Seasion = std::make_shared<SeasionProfile>();
    auto pass = std::make_shared<BattelePassUser>(json);
    if (Seasion->BattelePass) {
        Seasion->BattelePass->point = pass->point;
        Seasion->BattelePass->currentStep = pass->currentStep;
    } else {
        Seasion->BattelePass = std::move(pass);
    }
}

}  // namespace game
