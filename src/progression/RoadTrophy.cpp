#include "progression/RoadTrophy.h"

#include <algorithm>
#include <cstdint>

#include "backend/OrvexBackEnd.h"
#include "data/DataController.h"
#include "engine/GameObject.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "progression/ArenaStep.h"
#include "progression/LeagueStatus.h"
#include "progression/NodeArenaData.h"
#include "progression/RemoteLeague.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

namespace {
// The arena league step count of a player who has walked the whole arena road.
constexpr int32_t kLastArenaLeagueStep = 63;
}  // namespace

int64_t RoadTrophy::GetTimeStartSeasion() { return RemoteLeague::FromConfig().StartUnix; }
int64_t RoadTrophy::GetEndTimeSeasion() { return RemoteLeague::FromConfig().EndUnix(); }

void RoadTrophy::ResetLeague() { engine::PlayerPrefs::DeleteKey("StepEndLeague"); }

void RoadTrophy::Init(bool /*isScroll*/) {
    const DataController* hub = DataController::instance;
    const ArenaData* road = hub && hub->ArenaData ? hub->ArenaData->Data.get() : nullptr;
    if (!road) return;
    engine::Transform* parent = parentArenaStep ? &parentArenaStep->transform() : &transform();
    const std::vector<ArenaStepData>& arenas = road->ArenaStepCollection;
    if (arenaStepCollection.size() < arenas.size()) arenaStepCollection.resize(arenas.size());
    for (size_t i = 0; i < arenas.size(); ++i) {
        if (!arenaStepCollection[i]) {
            engine::GameObject* block = ref_ArenaStep.valid() ? ref_ArenaStep.Instantiate(parent)
                                                              : gameObject()->scene()->CreateObject("ArenaStep", parent);
            if (!block) continue;
            ArenaStep* step = block->GetComponent<ArenaStep>();
            arenaStepCollection[i] = step ? step : block->AddComponent<ArenaStep>();
        }
        arenaStepCollection[i]->Init(arenas[i]);
    }
}

void RoadTrophy::SetSeasion(const JsonNode& json) {
    if (json.IsNull()) return;
    if (json.Raw()->IsString() && (json.Text().empty() || json.Text() == "notRegister")) return;
    if (json.IsObject() && json.Count() == 0) return;
    if (!Seasion) Seasion = std::make_shared<SeasionProfile>();
    Seasion->InitWithJson(json);
    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    if (user && user->Arena.CurrentLeagueSteps == kLastArenaLeagueStep && Seasion->Step == 0) Seasion->SetStepDefult();
}

bool RoadTrophy::IsStartSeasion() {
    const int32_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    return now >= GetTimeStartSeasion();
}

bool RoadTrophy::CanOpen() { return Authorization::Instance && Authorization::Instance->user.Arena.IsEndLeagueSteps; }

void RoadTrophy::OpenLeague() {
    if (!IsStartSeasion() || !CanOpen()) return;
    OrvexBackEnd* backend = OrvexBackEnd::Ins;
    if (!backend) return;
    UiCtrl* ui = UiCtrl::ins;
    if (ui) ui->StartLoading();
    engine::Json body = engine::Json::MakeObject();
    body.Set("arenaType", 1);
    backend->RunPublicFunctinBackground(
        "openLeagueV2", std::move(body), [self = engine::Ref<RoadTrophy>(this)](const engine::HttpResponse& answer) {
            if (UiCtrl::ins) UiCtrl::ins->EndLoading();
            RoadTrophy* road = self.get();
            if (!road || answer.status != 200) return;
            if (answer.body == "isLeagueStarted") {
                engine::Log::Debug("قبلا شروع شده");
                return;
            }
            if (answer.body == "notYet") {
                engine::Log::Debug("هنوز شرایط ثبت نام در لیگ را ندارید");
                return;
            }
            std::optional<engine::Json> tree = engine::Json::Parse(answer.body);
            if (!tree) {
                engine::Log::Warning("RoadTrophy: the league answer is not JSON");
                return;
            }
            road->SetSeasion(JsonNode(*tree)["dataSeasion"]);
        });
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

void RoadTrophy::SetBattlePass(const JsonNode& json) {
    if (!json.IsObject()) {
        engine::Log::Warning("RoadTrophy: the season-pass answer is no record; the record is kept");
        return;
    }
    if (!Seasion) Seasion = std::make_shared<SeasionProfile>();
    if (!Seasion->BattelePass) Seasion->BattelePass = std::make_shared<BattelePassUser>();
    Seasion->BattelePass->Clone(BattelePassUser(json));
}

}  // namespace game
