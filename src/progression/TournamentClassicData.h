#pragma once
// The classic tournament pages of the remote configuration, in array order.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "progression/TournamentClassicPageStep.h"

namespace game {

class TournamentClassicData {
public:
    TournamentClassicData() = default;
    // Reads the "TournamentClassic" array; anything else gives no pages. A page whose prize
    // ladder cannot be read is left out with an error line.
    explicit TournamentClassicData(const JsonNode& js);

    // The page whose Index equals `index`; null when none does.
    const TournamentClassicPageStep* get(int32_t index) const;

    std::vector<TournamentClassicPageStep> PageSteps;
};

}  // namespace game
