/*
 * Decides from the league settings, the road's season step and the stored preferences whether the
 * welcome page opens, then fills it. SaveIsFirst leaves a flag that the next successful Init turns
 * into the first-time title and deletes, so later seasons get the ordinary title.
 */
#include "progression/WelcomeLeague.h"

#include <algorithm>
#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "progression/RemoteLeague.h"
#include "progression/RoadTrophy.h"
#include "shell/ClockController.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

bool WelcomeLeague::ShouldShow(int32_t seasionId, int32_t shownSeasionId, int64_t startUnix, int64_t now, int32_t step) {
    return seasionId != shownSeasionId && startUnix < now && step != 0;
}

void WelcomeLeague::Init() {
    const RemoteLeague settings = RemoteLeague::FromConfig();
    const int64_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    const RoadTrophy* road = UiCtrl::ins ? UiCtrl::ins->roadTrophy.get() : nullptr;
    const int32_t step = road && road->Seasion ? road->Seasion->Step : 0;
    // Missing pieces close the page: without a road or season the step is 0, and without a clock
    // now is 0, which no start time of 0 or later lies before.
    if (!ShouldShow(settings.Id, engine::PlayerPrefs::GetInt(KEY_SHOWSEASION, 0), RoadTrophy::GetTimeStartSeasion(), now, step))
        return;

    const bool first = engine::PlayerPrefs::GetInt(KEY_FIRSTSHOW, 0) == 1;
    if (txtTitle) txtTitle->SetText(first ? KEY_FIRSTWELLCOME : KEY_WELLCOME);
    if (first) engine::PlayerPrefs::DeleteKey(KEY_FIRSTSHOW);
    engine::PlayerPrefs::SetInt(KEY_SHOWSEASION, settings.Id);
    engine::PlayerPrefs::Save();

    Page::Init();
    if (txtSeasionId) txtSeasionId->SetText("فصل " + std::to_string(settings.Id));
    const int64_t end = RoadTrophy::GetEndTimeSeasion();
    // The clock takes a 32-bit time, so a later end is capped at INT32_MAX instead of wrapping to
    // a negative number.
    if (now < end && clockController) clockController->Init(static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX)), true);
}

void WelcomeLeague::SaveIsFirst() {
    if (engine::PlayerPrefs::GetInt(KEY_FIRSTSHOW, 0) == 1) return;
    engine::PlayerPrefs::SetInt(KEY_FIRSTSHOW, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace game
