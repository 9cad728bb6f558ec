#pragma once
// What a claim may grant at most. The client rolls a designed prize list into concrete lines
// (cards of a rarity dealt to units, a hero drawn, per-arena amounts resolved) and sends them; the
// stand-in builds the same design's budget from the configuration and grants the rolled lines
// only when they fit: no more coins, gems, crystals or pass points than designed, no more cards of
// a rarity than designed for it or a higher one, no hero or sticker the design does not hold.
// Per-arena amounts count at their largest.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "ConfigView.h"

namespace standin {

class PrizeBudget {
public:
    explicit PrizeBudget(const ConfigView& config) : config_(config) {}

    // Designed prize lines ({"type", "count", "data"}); a chest line adds its chest's contents.
    void AddLines(const Json& lines, int64_t times = 1);
    void AddLine(const Json& line, int64_t times = 1);
    // A prize bundle ({"Coin", "Gem", "Crystal", "Hero", "Card", "NewCard", "Unit"}).
    void AddBundle(const Json& bundle, int64_t times = 1);
    // The contents of a chest type: its "chestDataV3" entry, or its offer or legendary pack.
    void AddChest(const std::string& chestType, int64_t times = 1);
    // A legendary pack shop entry: "count" (up to "countMax") legendary cards and its hero.
    void AddLegendaryPack(const Json& entry);
    void AddCards(const std::string& rarity, int64_t cards);
    void AddHero(int64_t lines = 1);

    // True when every rolled line is well formed and the lines fit; `error` says what did not.
    bool Fits(const Json& rolled, std::string* error) const;

private:
    int64_t BaseCards(const std::string& base, const std::string& rarity);
    const Json& OfferEntry(const std::string& chestType) const;

    const ConfigView& config_;
    int64_t coin_ = 0, gem_ = 0, crystal_ = 0, pass_ = 0, heroLines_ = 0, heroCards_ = 0;
    std::array<int64_t, 4> cards_{};  // by rarity rank
    std::map<std::string, int64_t> stickers_;
    int depth_ = 0;  // bundles naming bases and chests naming bundles: a guard against loops
};

}  // namespace standin
