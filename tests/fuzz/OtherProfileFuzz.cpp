// Another player's profile as "GetOtherUserProfile" answers it: any document reads into a profile
// without a fault, with a deck in use that has its slots, and a season record only for a season
// object with members.
#include <optional>

#include "FuzzTarget.h"
#include "data/JsonNode.h"
#include "engine/Json.h"
#include "social/BaseProfile.h"

using namespace game;

MD_FUZZ_TARGET(OtherProfile) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::Json> doc = engine::Json::Parse(text);
    const JsonNode root = doc ? JsonNode(*doc) : JsonNode();
    const BaseProfile profile(root);
    FUZZ_CHECK(!profile.DeckCollection.empty());
    FUZZ_CHECK(!profile.Deck.allDeck.empty());
    for (const char* key : {"currentSeasion", "bestSeasion", "lastSeasion"}) {
        const JsonNode season = root[key];
        const bool expected = season.IsObject() && season.Count() > 0;
        const auto& read = std::string(key) == "currentSeasion" ? profile.CurrentSeasion
                           : std::string(key) == "bestSeasion"  ? profile.BestSeasion
                                                                : profile.LastSeasion;
        FUZZ_CHECK(read.has_value() == expected);
    }
    return 0;
}
