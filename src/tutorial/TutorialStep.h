#pragma once
// The banner record of one tutorial chapter: its number and its title.
#include <cstdint>
#include <string>

#include "data/JsonNode.h"

namespace game {

class TutorialStep {
public:
    TutorialStep() = default;
    // {"step", "description"}; a missing or null key takes its default.
    explicit TutorialStep(const JsonNode& node);

    int32_t step = -1;
    std::string strDescription;
};

}  // namespace game
