/*
 * Adds up the most a designed prize can yield, then checks a rolled list against those totals. The
 * adding methods feed one another: a line can name a chest, a chest opens a bundle and a bundle
 * holds lines again, with `times` carried along and a depth counter ending the recursion. Totals
 * only grow and are not reset, so a separate claim needs a fresh object. Everything designed must
 * be added before Fits is called, which itself changes nothing.
 */
#include "PrizeBudget.h"

#include <algorithm>

#include "GameNames.h"

namespace standin {
namespace {

// The limit on one rolled amount also keeps the sums in Fits far below the int64_t range.
constexpr int64_t kMostOfOneLine = 1'000'000'000;
// Depth is tested before it is raised, so levels 0 to 4 are opened and anything nested deeper adds
// nothing. A chest that opens a bundle uses two levels.
constexpr int kDeepest = 4;

bool Refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

void PrizeBudget::AddLines(const Json& lines, int64_t times) {
    if (!lines.is_array()) return;
    for (const Json& line : lines) AddLine(line, times);
}

void PrizeBudget::AddLine(const Json& line, int64_t times) {
    std::string type = Str(line, "type"), data = Str(line, "data");
    // A count of [10, 20, 40] taken twice adds 80, whatever arena the player is in.
    int64_t count = MaxCount(Member(line, "count")) * times;
    if (type == "coin") coin_ += count;
    else if (type == "gem") gem_ += count;
    else if (type == "Crystal") crystal_ += count;
    else if (type == "BattlePassPoint") pass_ += count;
    else if (type == "Sticker") stickers_[data] += times;
    else if (type == "Hero") {
        // With `times` 2, a line without a count allows two cards, and a count of 3 allows six.
        heroLines_ += times;
        heroCards_ += std::max<int64_t>(times, count);  // a hero line rolls to one card
    } else if (type == "card") {
        // The data may name a rarity or a unit. A unit counts towards its rarity, so a roll may
        // give another unit of the same rarity.
        AddCards(names::RarityRank(data) >= 0 ? data : names::UnitRarity(data), count);
    } else if (type == "Chest") {
        AddChest(data, std::max<int64_t>(1, count));
    }
}

void PrizeBudget::AddCards(const std::string& rarity, int64_t cards) {
    // An unknown rarity has a negative rank and is dropped here, before it could index outside the
    // array.
    int rank = names::RarityRank(rarity);
    if (rank >= 0 && cards > 0) cards_[static_cast<size_t>(rank)] += cards;
}

void PrizeBudget::AddHero(int64_t lines) {
    heroLines_ += lines;
    heroCards_ += lines;
}

void PrizeBudget::AddBundle(const Json& bundle, int64_t times) {
    if (!bundle.is_object() || depth_ > kDeepest) return;
    ++depth_;
    coin_ += MaxCount(Member(bundle, "Coin")) * times;
    gem_ += MaxCount(Member(bundle, "Gem")) * times;
    crystal_ += MaxCount(Member(bundle, "Crystal")) * times;
    // However many cards "Hero" holds, each repeat allows only one hero line.
    if (MaxCount(Member(bundle, "Hero")) > 0) {
        heroLines_ += times;
        heroCards_ += MaxCount(Member(bundle, "Hero")) * times;
    }
    const Json& card = Obj(bundle, "Card");
    std::string base = Str(card, "Base");
    for (const std::string& rarity : names::Rarities()) {
        const Json& amounts = Member(card, rarity);
        if (!amounts.is_array()) continue;
        // An empty list means the amount is that of the chest or offer named by "Base"; a filled
        // list states its own. A rarity that is missing is not an array and was skipped above.
        int64_t n = amounts.empty() ? BaseCards(base, rarity) : MaxCount(amounts);
        AddCards(rarity, n * times);
    }
    const Json& newCard = Obj(bundle, "NewCard");
    for (const std::string& rarity : names::Rarities()) {
        const Json& amounts = Member(newCard, rarity);
        // Here an empty list has no base to look up and stands for one card.
        if (amounts.is_array()) AddCards(rarity, std::max<int64_t>(1, MaxCount(amounts)) * times);
    }
    AddLines(Member(bundle, "Unit"), times);
    --depth_;
}

const Json& PrizeBudget::OfferEntry(const std::string& chestType) const {
    static const Json null;
    if (chestType == "OfferSilver") return config_.RemoteOfferTile("Offer1");
    if (chestType == "OfferGold") return config_.RemoteOfferTile("Offer2");
    if (chestType == "OfferCrystal") return config_.RemoteOfferTile("Offer3");
    if (chestType == "OfferLegend1") return config_.ShopEntry("Legendary1");
    if (chestType == "OfferLegend2") return config_.ShopEntry("Legendary2");
    if (chestType == "OfferLegend3") return config_.ShopEntry("Legendary3");
    // Callers test the result with is_object() to tell an offer from an ordinary chest type.
    return null;
}

int64_t PrizeBudget::BaseCards(const std::string& base, const std::string& rarity) {
    const Json* bundle = nullptr;
    // The sources are tried in order: an offer or shop entry, then the chest table, and last the
    // fourth "RemoteOfferV2" entry, which serves when neither of the first two gave a bundle.
    if (const Json& entry = OfferEntry(base); entry.is_object()) bundle = &Obj(entry, "Extradata");
    if (!bundle && names::IsChestType(base)) {
        const Json& table = config_.Get("chestDataV3");
        if (table.is_array())
            for (const Json& chest : table)
                if (Str(chest, "chestType") == base) {
                    bundle = &Obj(chest, "prize");
                    break;
                }
    }
    if (!bundle) {
        const Json& v2 = config_.Get("RemoteOfferV2");
        if (v2.is_array() && v2.size() > 3) bundle = &Obj(v2[3], "Extradata");
    }
    return bundle ? MaxCount(Member(Obj(*bundle, "Card"), rarity)) : 0;
}

void PrizeBudget::AddLegendaryPack(const Json& entry) {
    if (!entry.is_object()) return;
    // The larger figure is the limit: "count" 2 with "countMax" 5 allows five cards, and without
    // "countMax" two.
    AddCards("Legendary", std::max(Int(entry, "count"), Int(entry, "countMax")));
    if (MaxCount(Member(Obj(entry, "Extradata"), "Hero")) > 0) AddHero();
}

void PrizeBudget::AddChest(const std::string& chestType, int64_t times) {
    if (depth_ > kDeepest) return;
    ++depth_;
    // Each of these chests allows one legendary card, plus a hero when the "Legendary1" shop entry
    // holds one.
    if (chestType == "BattlePassLegendery") {
        const Json& legendary = config_.ShopEntry("Legendary1");
        for (int64_t i = 0; i < times; ++i) {
            AddCards("Legendary", 1);
            if (MaxCount(Member(Obj(legendary, "Extradata"), "Hero")) > 0) AddHero();
        }
    } else if (chestType.rfind("OfferLegend", 0) == 0) {
        // Legendary packs must be handled before the general offer branch: OfferEntry finds them
        // too, but AddBundle would read only their "Extradata" and miss the card count kept beside
        // it.
        for (int64_t i = 0; i < times; ++i) AddLegendaryPack(OfferEntry(chestType));
    } else if (const Json& offer = OfferEntry(chestType); offer.is_object()) {
        AddBundle(Obj(offer, "Extradata"), times);
    } else {
        const Json& table = config_.Get("chestDataV3");
        if (table.is_array())
            for (const Json& chest : table)
                if (Str(chest, "chestType") == chestType) {
                    AddBundle(Obj(chest, "prize"), times);
                    break;
                }
    }
    --depth_;
}

// The first pass refuses malformed lines and sums the rest; totals are compared only after the
// whole list has been read, so many small lines cannot pass where one large line would not.
bool PrizeBudget::Fits(const Json& rolled, std::string* error) const {
    if (!rolled.is_array()) return Refuse(error, "the prizes are not a list");
    int64_t coin = 0, gem = 0, crystal = 0, pass = 0, heroLines = 0, heroCards = 0;
    std::array<int64_t, 4> cards{};
    std::map<std::string, int64_t> stickers;
    for (const Json& line : rolled) {
        if (!line.is_object()) return Refuse(error, "a prize line is not an object");
        std::string type = Str(line, "type"), data = Str(line, "data");
        const Json& countNode = Member(line, "count");
        // The fallback of -1 makes a missing or unreadable count fail the range test below instead
        // of passing as zero.
        int64_t count = ToInt(countNode, -1);
        if (!names::IsPrizeType(type)) return Refuse(error, "unknown prize type");
        if (countNode.is_array() || count < 0 || count > kMostOfOneLine) return Refuse(error, "bad prize amount");
        if (type == "coin") coin += count;
        else if (type == "gem") gem += count;
        else if (type == "Crystal") crystal += count;
        else if (type == "BattlePassPoint") pass += count;
        else if (type == "card") {
            // Checked first because the rarity rank of the named unit is used as an array index.
            if (!names::IsUnit(data)) return Refuse(error, "a card line names no unit");
            cards[static_cast<size_t>(names::RarityRank(names::UnitRarity(data)))] += count;
        } else if (type == "Sticker") {
            if (!names::IsSticker(data)) return Refuse(error, "a sticker line names no sticker");
            // Each sticker line counts as one whatever its count says, so a second line for a
            // sticker allowed once is refused.
            if (++stickers[data] > (stickers_.count(data) ? stickers_.at(data) : 0))
                return Refuse(error, "a sticker the prize does not hold");
        } else if (type == "Hero") {
            if (!names::IsHero(data)) return Refuse(error, "a hero line names no hero");
            ++heroLines;
            heroCards += count;
        }
    }
    if (coin > coin_) return Refuse(error, "more coins than the prize holds");
    if (gem > gem_) return Refuse(error, "more gems than the prize holds");
    if (crystal > crystal_) return Refuse(error, "more crystals than the prize holds");
    if (pass > pass_) return Refuse(error, "more pass points than the prize holds");
    if (heroLines > heroLines_ || heroCards > heroCards_) return Refuse(error, "more hero cards than the prize holds");
    // A card may use the allowance of its own rarity or of a higher one.
    std::array<int64_t, 4> left = cards_;
    // Ranks are served from the highest down, each using its own allowance before a higher one.
    // With allowances {5, 0, 2, 0} and cards {6, 0, 1, 0}, rank 2 takes one and rank 0 takes five
    // plus the one left at rank 2, which fits. With {6, 0, 2, 0} rank 0 ends one short.
    for (int r = 3; r >= 0; --r) {
        int64_t need = cards[static_cast<size_t>(r)];
        for (int q = r; q < 4 && need > 0; ++q) {
            int64_t take = std::min(need, left[static_cast<size_t>(q)]);
            left[static_cast<size_t>(q)] -= take;
            need -= take;
        }
        if (need > 0) return Refuse(error, "more " + names::Rarities()[static_cast<size_t>(r)] + " cards than the prize holds");
    }
    return true;
}

}  // namespace standin
