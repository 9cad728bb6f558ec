/*
 * Chooses between the arena and the league table, loads its rows and turns the row at the player's
 * position into the refill list. The table choice is stored in isArena and reused by later
 * refills, while the position is looked up afresh each time the list is built.
 */
#include "ai/DifficultyAICTRL.h"

#include <algorithm>

#include "backend/RemoteConfig.h"
#include "data/DataController.h"
#include "engine/Log.h"
#include "progression/ArenaData.h"
#include "progression/RoadTrophy.h"
#include "shell/Authorization.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

namespace {
RoadTrophy* Road() { return UiCtrl::ins ? UiCtrl::ins->roadTrophy.get() : nullptr; }
}  // namespace

// The order matters: SetDefultData reads both isArena and difficultyCollection, which
// SetDefultList fills.
DifficultyAICTRL::DifficultyAICTRL() {
    key = KEY_DIFFICULTY_AI_CTRL;
    emptyFallback = Difficulty::normal;
    SetDefultList();
    SetDefultData();
}

// Both ends of the season count as inside it. Without a clock the time is taken as 0.
bool DifficultyAICTRL::IsLeagueSeason() {
    const Authorization* auth = Authorization::Instance;
    RoadTrophy* road = Road();
    if (!auth || !auth->user.Arena.IsEndLeagueSteps || !road) return false;
    const int32_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    return now >= road->GetTimeStartSeasion() && now <= road->GetEndTimeSeasion();
}

// Without arena data the answer is 1, which SetDefultData turns into the first row.
int DifficultyAICTRL::CurrentArena() {
    const DataController* hub = DataController::instance;
    const ArenaData* road = hub && hub->ArenaData ? hub->ArenaData->Data.get() : nullptr;
    return road ? road->GetIndexArena() : 1;
}

int DifficultyAICTRL::CurrentLeague() {
    const RoadTrophy* road = Road();
    return road && road->Seasion ? road->Seasion->League : 0;
}

void DifficultyAICTRL::SetDefultList() {
    isArena = !IsLeagueSeason();
    const char* table = isArena ? KEY_ARENA : KEY_LEAGUE;
    difficultyCollection.clear();
    const JsonNode rows = RemoteConfig::ins ? RemoteConfig::ins->FindConfigJson(table) : JsonNode();
    for (size_t i = 0; i < rows.Count() && rows.IsArray(); ++i) difficultyCollection.emplace_back(rows[i]);
    if (difficultyCollection.empty())
        engine::Log::Error(std::string("DifficultyAICTRL: the remote configuration has no rows in \"") + table + "\"");
}

// Arena and league numbers start at 1 and rows at 0, hence the subtraction. With five rows, arena
// 9 gives position 8 and is clamped to 4; league 0 gives -1 and is clamped to 0.
void DifficultyAICTRL::SetDefultData() {
    defDiffuculty.clear();
    if (!difficultyCollection.empty()) {
        const int position = isArena ? CurrentArena() - 1 : CurrentLeague() - 1;
        const int last = static_cast<int>(difficultyCollection.size()) - 1;
        defDiffuculty = difficultyCollection[static_cast<size_t>(std::clamp(position, 0, last))].GetDifficulty();
        if (defDiffuculty.empty()) defDiffuculty = difficultyCollection.back().GetDifficulty();
    }
    defultData = defDiffuculty;
}

void DifficultyAICTRL::CheckSetDefultData() {
    if (Data.empty()) SetDefultData();
}

}  // namespace game
