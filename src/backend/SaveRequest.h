#pragma once
// One request the server refused: the caller's body and the action that shows the refusal again.
#include <functional>

#include "engine/Json.h"

namespace game {

struct SaveRequest {
    std::function<void()> Result;
    engine::Json JsonData;
};

}  // namespace game
