/*
 * Reads another player's profile from the server's JSON and settles which deck is in use. The deck
 * list is filled first, because the choice of Deck searches it with the active index.
 */
#include "social/BaseProfile.h"

#include "backend/ProfileJson.h"
#include "backend/profile.h"

namespace game {
namespace {

// A season object with at least one member; absent, null, empty or any other shape gives none.
std::optional<SeasionProfile> Season(const JsonNode& node) {
    if (!node.IsObject() || node.Count() == 0) return std::nullopt;
    return SeasionProfile(node);
}

}  // namespace

BaseProfile::BaseProfile(const JsonNode& json)
    : Nam(ProfileJson::Text(json["nam"])),
      Level(ProfileJson::Int(json["level"], 0)),
      CountKill(ProfileJson::Int(json["KZD_KillLeaderBoard"], 0)),
      MetaData(json["meta"].IsObject() ? game::MetaData(json["meta"]) : game::MetaData()),
      ActiceDeck(ProfileJson::Int(json["activeDeckIndex"], 0)) {
    const JsonNode units = json["myUnits"];
    for (size_t i = 0; i < ProfileJson::Count(units); ++i) UnitCollection.emplace_back(units[i]);
    const JsonNode decks = json["myDeck"];
    for (size_t i = 0; i < ProfileJson::Count(decks); ++i) DeckCollection.emplace_back(decks[i]);
    // The added deck takes the active index, so the search below finds it.
    if (DeckCollection.empty()) DeckCollection.push_back(profile::DefultDeck(ActiceDeck));
    // Set before the search as the fallback. With active index 2 and only decks 0 and 1, this
    // default stays.
    Deck = profile::DefultDeck(0);
    for (const game::Deck& d : DeckCollection)
        if (d.index == ActiceDeck) {
            // A copy: later changes to DeckCollection do not reach it.
            Deck = d;
            break;
        }
    CurrentSeasion = Season(json["currentSeasion"]);
    BestSeasion = Season(json["bestSeasion"]);
    LastSeasion = Season(json["lastSeasion"]);
}

}  // namespace game
