/*
 * Writes the league points and picks the season moment the clock counts to: the start, then the
 * end, then none. Title and clock group are changed just when they differ from what is shown.
 */
#include "progression/LeagueStatus.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "progression/RoadTrophy.h"
#include "shell/ClockController.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

void LeagueStatus::Init(int32_t point) {
    if (txtPoint) txtPoint->SetText(std::to_string(point));
    if (!gameObject()->activeInHierarchy()) return;
    // Without a server clock the time is 0, so a season start above 0 shows as still to come.
    const int64_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    const int64_t start = RoadTrophy::GetTimeStartSeasion(), end = RoadTrophy::GetEndTimeSeasion();
    const auto title = [this](const char* text) {
        if (txtTitleTime && txtTitleTime->text() != text) txtTitleTime->SetText(text);
    };
    const auto showClock = [this](bool show) {
        if (parentTime && parentTime->activeSelf() != show) parentTime->SetActive(show);
    };
    if (now < start || now < end) {
        const bool beforeStart = now < start;
        title(beforeStart ? TitleStartTime : TitleEndTime);
        showClock(true);
        // SetTime is given a 32-bit time, so a later moment is held at INT32_MAX and does not
        // wrap.
        if (clockController)
            clockController->SetTime(static_cast<int32_t>(std::min<int64_t>(beforeStart ? start : end, INT32_MAX)), true);
        return;
    }
    title(TitleLeagueOver);
    showClock(false);
}

}  // namespace game
