#pragma once
// The shipped default remote configuration for the tests that check it: loading it from the
// assets and walking its prize lines and prize bundles wherever they sit.
#include <functional>
#include <optional>
#include <string>

#include "engine/Json.h"

namespace remote_config_test {

// assets/config/RemoteConfig.json parsed; nullopt (and `error`) when it is missing or malformed.
std::optional<engine::Json> LoadDefaultConfig(std::string* error);

// Where a prize line or bundle sits: a text for messages, and the lowest arena (from 1) a player
// can be in when it is rolled.
struct Place {
    std::string where;
    int arena = 1;
};

using Visit = std::function<void(const engine::Json& node, const Place& place)>;

// Every prize line: arena and league steps, quests and their prize sets, season-pass cells,
// invitation rewards.
void ForEachPrize(const engine::Json& config, const Visit& visit);
// Every prize bundle: chest contents, shop entries ("Extradata"), remote offers, the card offer
// catalogue ("content") and classic-tournament steps.
void ForEachBundle(const engine::Json& config, const Visit& visit);

}  // namespace remote_config_test
