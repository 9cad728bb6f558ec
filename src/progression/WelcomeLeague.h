#pragma once
// The league welcome page, shown once per season: the welcome title (the first-time one while
// preferences "IsFirstShow" is 1), the season number and the countdown to the season's end. The
// last season shown is kept in preferences "ShowSeasionID".
#include <cstdint>

#include "engine/Object.h"
#include "shell/Page.h"

namespace engine::ui {
class Label;
}

namespace game {

class ClockController;

class WelcomeLeague : public Page {
public:
    static constexpr const char* KEY_SHOWSEASION = "ShowSeasionID";
    static constexpr const char* KEY_FIRSTSHOW = "IsFirstShow";
    static constexpr const char* KEY_FIRSTWELLCOME = "به لیگ افسانه ای خوش آمدید";
    static constexpr const char* KEY_WELLCOME = "شروع فصل جدید";

    // The page opens for a season not shown yet that started strictly before now, to a player
    // standing on a season step.
    static bool ShouldShow(int32_t seasionId, int32_t shownSeasionId, int64_t startUnix, int64_t now, int32_t step);

    // Opens the page when ShouldShow holds for the running season.
    void Init() override;
    // Writes "IsFirstShow" = 1 and saves, unless it already is 1.
    static void SaveIsFirst();

    engine::Ref<engine::ui::Label> txtTitle, txtSeasionId;
    engine::Ref<ClockController> clockController;
};

}  // namespace game
