#pragma once
// A prize bundle (the content of a chest, pack, offer or tournament step): coin, gem, crystal and
// hero amounts, card entries by rarity, new-card entries and named unit cards, flattened into prize
// lines by GetPrize. Card entries without amounts take them from the bundle's base.
#include <cstdint>
#include <string>
#include <vector>

#include "data/JsonNode.h"
#include "data/Prize.h"
#include "data/Rarity.h"
#include "engine/Json.h"
#include "shop/CardExterdata.h"
#include "shop/ChestType.h"

namespace game {

class Exterdata {
public:
    Exterdata() = default;
    // Reads {"Coin", "Gem", "Crystal", "Hero": arrays of integers; "Card": {"Base", "common",
    // "rare", "epic", "Legendary"}; "NewCard": {the four rarities}; "Unit": card prize objects}.
    // Card entries are made in the order common, rare, epic, Legendary whatever the key order.
    explicit Exterdata(const JsonNode& js);
    // One-value coin, gem and crystal lists and the given card, new-card and unit lists.
    Exterdata(int32_t coin, int32_t gem, int32_t crystal, std::vector<CardExterdata> cards,
              std::vector<CardExterdata> newCards, std::vector<Prize> units);

    // The bundle as prize lines with running indices from 0: coin, gem and crystal lines holding
    // their whole lists, one card line per card entry (amounts taken from the base first when the
    // entry has none, and kept), one per new-card entry, the unit lines, one Hero line per hero value.
    std::vector<Prize> GetPrize();
    // The same; the chest type is not used.
    std::vector<Prize> GetPrize(ChestType) { return GetPrize(); }
    // The amount list of the first card entry of that rarity; none without one.
    const std::vector<int32_t>* GetCard(Rarity rarity) const;
    // "HeroCollection.Count:{n}   [{each hero value followed by ","}]".
    std::string ToString() const;
    // The prize lines of the bundle's base: a chest's list from the chest table for Wood..Legend,
    // the matching remote offer for OfferSilver..OfferLegend3, element 3 of "RemoteOfferV2" for
    // anything else. Empty (logged) when the remote value is missing or the bases loop. Within one
    // outermost lookup each base is read once, and a loop is reported once.
    std::vector<Prize> GetPrizes() const;

    // The object serializer's form: the lists, the base and the entries under their field names;
    // the rarity flags are not stored (they read back false).
    engine::Json ToStored() const;
    void FromStored(const JsonNode& js);

    std::vector<int32_t> CoinCollection;
    std::vector<int32_t> GemCollection;
    std::vector<int32_t> CrystalCollection;
    std::vector<int32_t> HeroCollection;
    std::string CardBase;
    bool hasCommon = false;
    bool hasRare = false;
    bool hasEpic = false;
    bool hasLegendary = false;
    std::vector<CardExterdata> CardCollection;
    std::vector<CardExterdata> NewCardCollection;
    std::vector<Prize> UnitCollection;
};

}  // namespace game
