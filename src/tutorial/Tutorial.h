#pragma once
// The dialog record of one tutorial step: the main text, the secondary text under it and the step
// number it belongs to.
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class Tutorial {
public:
    Tutorial() = default;
    // {"step", "dialog", "description"}; a missing or null key takes its default.
    explicit Tutorial(const JsonNode& node);

    std::string dialog;
    std::string descriptionDialog;
    int32_t step = -1;
};

}  // namespace game
