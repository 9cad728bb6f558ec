#pragma once
// One player's public profile as "GetOtherUserProfile" answers it: name, level, record kill count,
// match counters, owned units, decks and the deck in use, and the current, best and last league
// seasons (each may be absent).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/Achievement.h"
#include "backend/Deck.h"
#include "backend/MetaData.h"
#include "backend/SeasionProfile.h"
#include "backend/myUnit.h"
#include "data/JsonNode.h"

namespace game {

class BaseProfile {
public:
    BaseProfile() = default;
    // Reads the answer object; absent keys give their defaults, a season that is absent, null or
    // empty gives no record. Without a deck the default deck with the active index is added.
    explicit BaseProfile(const JsonNode& json);

    std::string Nam;
    int32_t Level = 0;
    int32_t CountKill = 0;
    game::MetaData MetaData;
    std::vector<myUnit> UnitCollection;
    std::vector<game::Deck> DeckCollection;
    int32_t ActiceDeck = 0;
    // The deck in use: the first with the active index, else a default deck with index 0.
    game::Deck Deck;
    std::optional<SeasionProfile> CurrentSeasion, BestSeasion, LastSeasion;
    std::vector<Achievement> AchievementProfile;  // the server sends none
};

}  // namespace game
