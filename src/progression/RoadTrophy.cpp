#include "progression/RoadTrophy.h"

#include <algorithm>
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "progression/LeagueStatus.h"

namespace game {

int32_t RoadTrophy::GetTimeStartSeasion() {
    if (!RemoteLeague) RemoteLeague = game::RemoteLeague::FromConfig();
    return RemoteLeague->StartUnix;
}

int32_t RoadTrophy::GetEndTimeSeasion() {
    if (!RemoteLeague) RemoteLeague = game::RemoteLeague::FromConfig();
    const int64_t end = static_cast<int64_t>(RemoteLeague->StartUnix) + static_cast<int64_t>(RemoteLeague->LenDay) * 86400;
    return static_cast<int32_t>(std::clamp<int64_t>(end, INT32_MIN, INT32_MAX));
}

void RoadTrophy::ChangeScroll() {
    engine::ui::RectTransform* item = statusLeague.get();
    engine::GameObject* docked = statuLeagueOnDownPage.get();
    if (!item || !docked) return;
    if (!valueLeague) valueLeague = item->rect().height;
    const float h = *valueLeague;
    const float y = item->transform().position().y;
    const float b = DownPage ? DownPage->rect().height : 0.0f;
    const bool show = y - h * 0.5f + (b - 100.0f) * -0.5f < 0;
    if (show == docked->activeSelf()) return;
    docked->SetActive(show);
    if (show && LeagueStatusOnDownPage) LeagueStatusOnDownPage->Init(Seasion ? Seasion->Point : 0);
}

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
