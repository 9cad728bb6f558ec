#pragma once
// The daily tab of the quest page: the daily quests and the countdown to the next quest day.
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

class QuestDailyContent : public engine::Behaviour {
public:
    // Rebuilds the tab without activating it: with every current quest claimed it asks the profile
    // for a new set (which rebuilds the tab) and stops; otherwise the countdown title and, outside
    // newcomer mode, the countdown to the next quest day; the row container hides and shows again
    // 0.3 s later.
    void RefreshWithoutActive();

    // The first 03:00 UTC after the set's start (unix seconds).
    static int32_t EndOfQuestDay(int32_t startTime);

    engine::Ref<engine::GameObject> root;  // the row container
    engine::Ref<engine::ui::Label> titleTimer;
    engine::Ref<game::ClockController> ClockController;
    engine::Ref<engine::GameObject> BackTimer;  // the countdown panel
};

}  // namespace game
