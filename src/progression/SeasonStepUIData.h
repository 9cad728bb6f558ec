#pragma once
// One step of the season pass: its number over the whole season, the points shown as needed, the
// title of its special prize and its free and premium prize cells.
#include <cstdint>
#include <string>

#include "data/JsonNode.h"
#include "progression/SeasonPrizeUIData.h"

namespace game {

class SeasonStepUIData {
public:
    SeasonStepUIData() = default;
    // Reads "index" (replaced by the season's numbering), "point", "specialTitle", "prize" ->
    // "Free" / "Premium" and "x2prize" (the premium cell's doubled variant).
    explicit SeasonStepUIData(const JsonNode& js);

    int32_t Index = -1;
    int32_t point = 0;
    std::string specialTitle;
    SeasonPrizeUIData freePrize;
    SeasonPrizeUIData premiumPrize;
};

}  // namespace game
