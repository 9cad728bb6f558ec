#pragma once
// One day row of the season-pass screen: holds the day's step rows, the day's last step at the
// top; rows are made from the designer's step template once and reused.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "progression/SeasonDayUIData.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class SeasonStepUI;

class SeasonDayUI : public engine::Behaviour {
public:
    // Draws the day: first takes the step rows already under RootStep, then makes rows from the
    // template until there is one per step; row k shows step m - 1 - k of the day's m steps.
    void Init(const SeasonDayUIData& _data);
    void Refresh();

    SeasonDayUIData data;
    std::vector<engine::Ref<SeasonStepUI>> stepUIList;
    engine::Ref<engine::ui::RectTransform> RootStep;
};

}  // namespace game
