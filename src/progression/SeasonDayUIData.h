#pragma once
// One day of the season pass: its number (from 1) and its steps in order.
#include <cstdint>
#include <vector>

#include "progression/SeasonStepUIData.h"

namespace game {

class SeasonDayUIData {
public:
    int32_t Index = 0;
    std::vector<SeasonStepUIData> steps;
};

}  // namespace game
