#pragma once
// One step of an invitation reward road: the condition an invited friend must meet and the prizes
// it gives.
#include <cstdint>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"
#include "social/Case.h"

namespace game {

class UserInvited;

class AwardedProgres {
public:
    AwardedProgres() = default;
    // Reads {"index" (default 10), "case" (a Case name; an unknown one is None, logged), "value"
    // (default 0), "prizes"}; a prize line that cannot be read is left out (logged).
    explicit AwardedProgres(const JsonNode& json);

    // True when the friend meets the condition (None always).
    bool IsEndProgress(const UserInvited& friendInvited) const;

    int32_t Index = 10;
    game::Case Case = game::Case::None;
    int32_t Value = 0;
    std::vector<Prize> PrizeCollection;
};

}  // namespace game
