#pragma once
// One prize cell of a season-pass step: its track, the prize, the doubled variant (premium cells
// only) and whether it is a special prize.
#include "data/JsonNode.h"
#include "data/Prize.h"
#include "progression/SeasonPassPrizeType.h"

namespace game {

class SeasonPrizeUIData {
public:
    SeasonPrizeUIData() = default;
    // `prizeJs` is the track's prize object (with its optional "special" flag); `x2Js` the step's
    // "x2prize" (premium cells; an absent node elsewhere). A missing or unreadable prize object
    // gives an empty line of type None, with an error line for an unreadable one.
    SeasonPrizeUIData(SeasonPassPrizeType type, const JsonNode& prizeJs, const JsonNode& x2Js);

    SeasonPassPrizeType prizeType = SeasonPassPrizeType::Free;
    Prize prize;
    Prize prizeX2;
    bool havePartical = false;  // a special prize
};

}  // namespace game
