#pragma once
// One ability line of a unit card: its trigger, its action, an optional flag and target texts.
// The battle does not choose behaviour by it; each unit kind's abilities are its own.
#include <optional>
#include <string>
#include <vector>

#include "data/Ability.h"
#include "data/JsonNode.h"
#include "data/When.h"

namespace game {

class Skill {
public:
    Skill() = default;
    // Reads "when" and "action" strictly (DataError when either names no member), "amount" (absent
    // stays absent, else the lenient boolean rule) and "target" (texts in order).
    explicit Skill(const JsonNode& js);

    When _when = When::eachHit;
    Ability _action = Ability::slow;
    std::optional<bool> amount;
    std::vector<std::string> target;
};

}  // namespace game
