#pragma once
// The current faction booster as the remote configuration names it: its end on the server clock,
// the faction it favours and its kind.
#include <cstdint>
#include <optional>
#include <string>

#include "data/Grouping.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "progression/FactionBooster.h"

namespace game {

class SaveLastFactionBooster {
public:
    SaveLastFactionBooster() = default;
    SaveLastFactionBooster(int32_t endUnix, game::Grouping grouping, game::FactionBooster kind)
        : EndUnix(endUnix), Grouping(grouping), FactionBooster(kind) {}

    // Reads {"endUnix": integer, "grouping": member name, "factionBooster": member name}, the names
    // exact. Nothing when a member is missing or not of that form; `error` then says which.
    static std::optional<SaveLastFactionBooster> Read(const JsonNode& js, std::string* error = nullptr);
    engine::Json ToJson() const;

    bool operator==(const SaveLastFactionBooster&) const = default;

    int32_t EndUnix = 0;
    game::Grouping Grouping = game::Grouping::None;
    game::FactionBooster FactionBooster = game::FactionBooster::None;
};

}  // namespace game
