#pragma once
// The league status panel of the trophy road: the player's league points and the season clock,
// counting down to the season's start, then to its end, then saying the league is over.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace game {

class ClockController;

class LeagueStatus : public engine::Behaviour {
public:
    static constexpr const char* TitleStartTime = "زمان شروع لیگ";
    static constexpr const char* TitleEndTime = "زمان اتمام لیگ";
    static constexpr const char* TitleLeagueOver = " تایم لیگ تمام شد";

    // Shows the points, and the season clock while the panel is visible.
    void Init(int32_t point);

    engine::Ref<engine::ui::Label> txtPoint, txtTitleTime, txtTimeToEnd;
    engine::Ref<engine::GameObject> parentTime;
    engine::Ref<ClockController> clockController;
};

}  // namespace game
