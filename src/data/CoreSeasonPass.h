#pragma once
// Designer templates of the season-pass rows: the step item and the day item (a value record of
// the interface data).
#include <string>

#include "data/JsonNode.h"

namespace game {

class CoreSeasonPass {
public:
    CoreSeasonPass() = default;
    explicit CoreSeasonPass(const JsonNode& js) : SeasonStepUI(js["SeasonStepUI"].Text()), SeasonDayUI(js["SeasonDayUI"].Text()) {}

    std::string SeasonStepUI;
    std::string SeasonDayUI;
};

}  // namespace game
