/*
 * Loads one difficulty's delays and fuzzy rules, then fills the gaps so that each listed input
 * combination is covered by at least one rule. The combination lists are built first, the
 * configured rules are read next, and Complete compares the two.
 */
#include "ai/Base_AIData.h"

#include <string>

#include "data/ExtensionMethods.h"
#include "engine/Log.h"

namespace game {

namespace {
using M = Membership;

std::vector<std::vector<M>> SpawnCombinations() {
    std::vector<std::vector<M>> out;
    for (M mana : {M::ManaState_Low, M::ManaState_Ok, M::ManaState_More})
        for (M enemy : {M::EnemyCount_Few, M::EnemyCount_Normal, M::EnemyCount_Lot})
            for (M unit : {M::UnitCount_Few, M::UnitCount_Normal, M::UnitCount_Lot}) out.push_back({unit, enemy, mana});
    return out;
}

std::vector<std::vector<M>> PowerupCombinations() {
    std::vector<std::vector<M>> out;
    for (M mana : {M::ManaState_Low, M::ManaState_Ok, M::ManaState_More})
        for (M count : {M::CountOfUnit_Few, M::CountOfUnit_Normal, M::CountOfUnit_Lot}) out.push_back({count, mana});
    return out;
}
}  // namespace

Base_AIData::Base_AIData() : membershipSpawn(SpawnCombinations()), membershipPowerup(PowerupCombinations()) {}

// Delegates to the default constructor so that both combination lists exist before Complete walks
// them.
Base_AIData::Base_AIData(const JsonNode& js, std::string_view what) : Base_AIData() {
    _delayDefult = ExtensionMethods::GetJsonValue(js["delayDefult"], 0.0f);
    _delaySpawn = ExtensionMethods::GetJsonValue(js["delaySpawn"], 0.0f);
    _delayPowerup = ExtensionMethods::GetJsonValue(js["delayPowerup"], 0.0f);
    _delayMerge = ExtensionMethods::GetJsonValue(js["delayMerge"], 0.0f);
    ruleSpawn = ReadRules(js["rulsSpawn"], kSpawnInputs, std::string(what) + ".rulsSpawn");
    rulePowerup = ReadRules(js["rulsPowerup"], kPowerupInputs, std::string(what) + ".rulsPowerup");
    Complete(ruleSpawn, membershipSpawn);
    Complete(rulePowerup, membershipPowerup);
}

std::vector<FuzzyRule> Base_AIData::ReadRules(const JsonNode& arr, size_t inputs, std::string_view what) {
    std::vector<FuzzyRule> rules;
    for (size_t i = 0; i < arr.Count() && arr.IsArray(); ++i) {
        std::string error;
        if (std::optional<FuzzyRule> rule = FuzzyRule::Read(arr[i], inputs, &error))
            rules.push_back(std::move(*rule));
        else
            engine::Log::Error(std::string(what) + "[" + std::to_string(i) + "] left out: " + error);
    }
    return rules;
}

void Base_AIData::Complete(std::vector<FuzzyRule>& rules, const std::vector<std::vector<Membership>>& combinations) {
    // Fixed before the first append, so combinations are checked against the configured rules only
    // and not against the defaults added here.
    const size_t read = rules.size();
    for (const auto& combination : combinations) {
        bool covered = false;
        for (size_t r = 0; r < read && !covered; ++r) covered = rules[r].Check(combination);
        if (!covered) rules.emplace_back(combination, Disirebility::Good, game::Operator::And);
    }
}

}  // namespace game
