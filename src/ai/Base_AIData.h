#pragma once
// The bot's tuning of one difficulty: the delays of its decision loop and its fuzzy spawn and
// power-up rules. Every input combination that the configured rules leave uncovered gets a
// default rule with the result Good, after the configured ones.
#include <string_view>
#include <vector>

#include "ai/FuzzyRule.h"
#include "ai/Membership.h"
#include "data/JsonNode.h"

namespace game {

class Base_AIData {
public:
    // Spawn inputs: units on the board, enemies on the route, mana ratio; power-up inputs: copies
    // of the kind on the board, mana ratio.
    static constexpr size_t kSpawnInputs = 3;
    static constexpr size_t kPowerupInputs = 2;

    // Both combination lists, no rules, no delays.
    Base_AIData();
    // {"delayDefult", "delaySpawn", "delayPowerup", "delayMerge"} (seconds, 0 when missing),
    // "rulsSpawn" and "rulsPowerup" (arrays of rules, in order), then the default rules. A rule
    // that does not read is left out with an error line naming `what` and its position.
    explicit Base_AIData(const JsonNode& js, std::string_view what = "AI tuning");

    float DelayDefult() const { return _delayDefult; }
    float DelaySpawn() const { return _delaySpawn; }
    float DelayPowerup() const { return _delayPowerup; }
    float DelayMerge() const { return _delayMerge; }

    // The 27 spawn combinations, the unit class varying fastest, then the enemy class, then mana.
    std::vector<std::vector<Membership>> membershipSpawn;
    // The 9 power-up combinations, the copies class varying fastest.
    std::vector<std::vector<Membership>> membershipPowerup;
    float _delayDefult = 0;
    float _delaySpawn = 0;
    float _delayPowerup = 0;
    float _delayMerge = 0;
    std::vector<FuzzyRule> ruleSpawn;
    std::vector<FuzzyRule> rulePowerup;

private:
    static std::vector<FuzzyRule> ReadRules(const JsonNode& arr, size_t inputs, std::string_view what);
    // Appends a Good rule for each combination that no rule covers, in combination order.
    static void Complete(std::vector<FuzzyRule>& rules, const std::vector<std::vector<Membership>>& combinations);
};

}  // namespace game
