// The shop: packs and offers paid in gems, crystals or coins at the configured prices, the daily
// and group offers, gift codes, the video reward and the one-time social-network reward.
#include <algorithm>
#include <cctype>

#include "../AuthoredData.h"
#include "../GameNames.h"
#include "Common.h"
#include "Functions.h"

namespace standin::functions {
namespace {

bool SkuIn(const std::string& sku, const char* stem, int first, int last) {
    for (int n = first; n <= last; ++n)
        if (sku == stem + std::to_string(n)) return true;
    return false;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string Trim(const std::string& text) {
    size_t from = text.find_first_not_of(" \t\r\n"), to = text.find_last_not_of(" \t\r\n");
    return from == std::string::npos ? "" : text.substr(from, to - from + 1);
}

void RecordPurchase(Call& call, const std::string& sku, const std::string& nameOffer, int64_t price) {
    call.me().profile()["buy_item"].push_back(
        {{"Sku", sku}, {"nameOffer", nameOffer}, {"count", 1}, {"price", price}, {"time", call.now}});
}

// "coin1".."coin5" for gems: the entry's coins.
Reply ApplayCoin(Backend&, Call& call) {
    std::string sku = Str(call.body, "sku");
    const Json& entry = call.config.ShopEntry(sku);
    if (!SkuIn(sku, "coin", 1, 5) || !entry.is_object()) return Refused("notValid");
    Json& profile = call.me().profile();
    if (!rules::Pay(profile, "Gem", Int(entry, "price"))) return Refused("notValid");
    profile["coin"] = Int(profile, "coin") + Int(entry, "count");
    call.changed = true;
    return Reply::Ok();
}

// "Crystal1".."Crystal3" for gems: the entry's crystals; the answer holds the new total.
Reply ApplayCrystal(Backend&, Call& call) {
    std::string sku = Str(call.body, "sku");
    const Json& entry = call.config.ShopEntry(sku);
    if (!SkuIn(sku, "Crystal", 1, 3) || !entry.is_object()) return Reply::Word("notValid");
    Json& profile = call.me().profile();
    if (!rules::Pay(profile, "Gem", Int(entry, "price"))) return Reply::Word("notValid");
    profile["crystal"] = Int(profile, "crystal") + Int(entry, "count");
    call.changed = true;
    return Reply::Of({{"crystal", Int(profile, "crystal")}});
}

// "Legendary1".."Legendary3" for crystals: legendary cards (and the pack's hero).
Reply ApplayLegendery(Backend&, Call& call) {
    std::string sku = Str(call.body, "sku");
    const Json& entry = call.config.ShopEntry(sku);
    if (!SkuIn(sku, "Legendary", 1, 3) || !entry.is_object() || Int(call.body, "price", -1) != Int(entry, "price"))
        return Refused("notValid");
    // Only Legendary cards, between the pack's amount and its upper bound plus the one extra card
    // a first Legendary unit brings.
    const int64_t least = Int(entry, "count"), most = std::max(least, Int(entry, "countMax")) + 1;
    int64_t cards = 0;
    for (const Json& line : AsArray(Member(call.body, "prizes"))) {
        if (Str(line, "type") != "card") continue;
        if (names::UnitRarity(Str(line, "data")) != "Legendary") return Reply::Error(409, "notValid: not a Legendary card");
        cards += std::max<int64_t>(0, ToInt(Member(line, "count"), 0));
    }
    if (cards < least || cards > most) return Reply::Error(409, "notValid: the pack's card amount is off");
    PrizeBudget budget(call.config);
    budget.AddLegendaryPack(entry);
    budget.AddCards("Legendary", 1);
    std::string why;
    if (!budget.Fits(Member(call.body, "prizes"), &why)) return Reply::Error(409, "notValid: " + why);
    Json& profile = call.me().profile();
    if (!rules::Pay(profile, "Crystal", Int(entry, "price"))) return Refused("notValid");
    Reply refusal;
    GrantWithin(call, budget, Member(call.body, "prizes"), refusal);
    return Reply::Of({{"crystal", Int(profile, "crystal")}});
}

// The price search's snap: a shop entry marked "forOffer" of that currency and price.
bool OfferPricePoint(const ConfigView& config, const std::string& sku, const std::string& currency, int64_t price) {
    const Json& entry = config.ShopEntry(sku);
    return entry.is_object() && Bool(entry, "forOffer") && Str(entry, "currency", "Rial") == currency &&
           Int(entry, "price") == price;
}

// A shop-tile offer ("Offer1".."Offer5", "Starter") or a catalogue offer (by its name).
Reply ApplyOfferSystem(Backend&, Call& call) {
    std::string sku = Str(call.body, "sku"), nameOffer = Str(call.body, "nameOffer");
    std::string currency = Str(call.body, "currency");
    int64_t price = Int(call.body, "price", -1);
    PrizeBudget budget(call.config);
    bool known = false;

    if (!nameOffer.empty()) {
        // A catalogue offer sells once.
        for (const Json& bought : AsArray(Member(call.me().profile(), "buy_item")))
            if (Str(bought, "nameOffer") == nameOffer) return Reply::Word("notValid");
        for (const Json& offer : AsArray(call.config.Get("OfferSystemDataV4"))) {
            if (Str(offer, "name") != nameOffer) continue;
            std::string offerSku = Str(offer, "sku", "None");
            bool priced = Int(offer, "price", -2) == price ||
                          ((offerSku == "None" || offerSku.empty()) && OfferPricePoint(call.config, sku, currency, price));
            if (Str(offer, "currency", "None") == currency && priced) {
                budget.AddBundle(Obj(offer, "content"));
                known = true;
            }
            break;
        }
    } else {
        const Json* entry = nullptr;
        if (sku == "Starter") {
            for (const Json& e : AsArray(call.config.Get("RemoteOffer")))
                if (Str(e, "sku") == "Starter") entry = &e;
        } else if (const Json& tile = call.config.RemoteOfferTile(sku); tile.is_object()) {
            entry = &tile;
        }
        if (entry && Int(*entry, "price", -2) == price && Str(*entry, "currency", "Rial") == currency) {
            const Json& bundle = Obj(*entry, "Extradata");
            budget.AddBundle(bundle);
            for (const std::string& rarity : names::Rarities())
                if (Member(Obj(bundle, "Card"), rarity).is_array())
                    budget.AddCards(rarity, std::max(Int(*entry, "count"), Int(*entry, "countMax")));
            if (sku == "Offer3") budget.AddHero();
            known = true;
        }
    }
    std::string why;
    if (!known || !budget.Fits(Member(call.body, "prizes"), &why)) return Reply::Word("notValid");
    // A store (Rial) price is no purchase of this function: only the wallet pays here.
    if (currency != "Gem" && currency != "Coin" && currency != "Crystal") return Reply::Word("notValid");
    if (!rules::Pay(call.me().profile(), currency, price)) return Reply::Word("notValid");
    Reply refusal;
    GrantWithin(call, budget, Member(call.body, "prizes"), refusal);
    RecordPurchase(call, sku, nameOffer, price);
    return Reply::Ok();
}

// The player's record of that unit, or null.
const Json* OwnedUnit(const Json& profile, const std::string& unit) {
    for (const Json& u : Arr(profile, "myUnits"))
        if (Str(u, "unit") == unit) return &u;
    return nullptr;
}

// True when the JSON array holds a value equal to `value`.
bool Lists(const Json& list, const Json& value) {
    return list.is_array() && std::find(list.begin(), list.end(), value) != list.end();
}

// The element at `index` of a price or count list, clamped to its first and last; -1 when empty.
int64_t AtLevel(const Json& list, int64_t index) {
    if (!list.is_array() || list.empty()) return -1;
    return ToInt(list[static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(list.size()) - 1))], -1);
}

// The card level the client prices a unit at: the stored level on its rarity's scale (a rare
// unit's first level is card level 3, an epic's 6, a legendary's 9).
int64_t CardLevel(const Json& unit, const std::string& rarity) {
    static const int64_t firstLevel[] = {1, 3, 6, 9};
    int rank = names::RarityRank(rarity);
    return Int(unit, "lvl", 1) + (rank >= 0 ? firstLevel[rank] - 1 : 0);
}

// One item of a group offer: cards of an owned unit priced by "CardValue" at the player's card
// level of it, or a sticker the player lacks priced by the first "offerStickerData" rule at the
// player's level; each (prize type, index) sold once per server day. Real money is no price here.
Reply BuyOfferDaily(Backend&, Call& call) {
    const Json& prizes = Arr(call.body, "prizes");
    if (prizes.size() != 1) return Refused("notValid");
    const Json& item = prizes[0];
    std::string type = Str(item, "type"), data = Str(item, "data"), currency = Str(call.body, "currency");
    int64_t price = Int(call.body, "price", -1), count = Int(item, "count", -1), index = Int(call.body, "index", -1);
    if (currency == "Rial" || currency == "None" || price < 0 || index < 0) return Refused("notValid");
    Json& profile = call.me().profile();

    std::string ruleCurrency;
    int64_t ruleCount = 0, rulePrice = -1;
    if (type == "card") {
        const Json* unit = OwnedUnit(profile, data);
        if (!unit) return Refused("notValid");
        std::string rarity = names::UnitRarity(data);
        const Json& rule = Obj(call.config.Get("CardValue"), rarity);
        int64_t level = CardLevel(*unit, rarity);
        ruleCurrency = Str(rule, "currency", "Coin");
        ruleCount = AtLevel(Arr(rule, "count"), level);
        rulePrice = AtLevel(Arr(rule, "price"), level);
    } else if (type == "Sticker") {
        const auto& defaults = names::DefaultStickers();
        bool owned = std::find(defaults.begin(), defaults.end(), data) != defaults.end() ||
                     Lists(Member(profile, "myStickers"), Json(data));
        if (!names::IsSticker(data) || owned) return Refused("notValid");
        const Json& rules = AsArray(call.config.Get("offerStickerData"));
        if (rules.empty()) return Refused("notValid");
        ruleCurrency = Str(rules[0], "currency", "Coin");
        rulePrice = AtLevel(Arr(rules[0], "prices"), Int(profile, "level", 1));
        count = 0;  // a sticker has no amount
    } else {
        return Refused("notValid");
    }
    if (rulePrice < 0 || price != rulePrice || count != ruleCount || currency != ruleCurrency) return Refused("notValid");

    Json& daily = call.me().server()["dailyOffers"];
    if (Int(daily, "day", -1) != rules::DayKey(call.now)) daily = Json{{"day", rules::DayKey(call.now)}, {"taken", Json::array()}};
    Json sold = {{"type", type}, {"index", index}};
    if (Lists(daily["taken"], sold)) return Refused("taken");

    PrizeBudget budget(call.config);
    budget.AddLine(item);
    std::string why;
    if (!budget.Fits(prizes, &why)) return Reply::Error(409, "notValid: " + why);
    if (!rules::Pay(profile, currency, price)) return Refused("notValid");
    Reply refusal;
    GrantWithin(call, budget, prizes, refusal);
    daily["taken"].push_back(sold);
    return Reply::Ok();
}

Reply ApplayGiftCode(Backend&, Call& call) {
    std::string code = Upper(Trim(Str(call.body, "GiftId")));
    const Json& gift = authored::GiftCode(code);
    if (!gift.is_object()) return Reply::Word("NotValid");
    Json& profile = call.me().profile();
    Json& used = profile["giftCode"];
    for (const Json& c : used)
        if (c.is_string() && Upper(c.get<std::string>()) == code) return Reply::Word("Exist");
    used.push_back(code);
    Json answer = Json::object();
    for (const char* key : {"coin", "gem"})
        if (gift.contains(key)) {
            profile[key] = Int(profile, key) + Int(gift, key);
            answer[key] = Int(gift, key);
        }
    call.changed = true;
    return Reply::Of(answer);
}

// The coins of a watched video, by level ("VideoAddsCoinReward"), once each "VideoAddsTime".
// A call inside the cooldown gets "notYet" and nothing: the client sends again at once on a
// failure, so a refusal must not be one.
Reply VideoAddsReward(Backend&, Call& call) {
    Json& server = call.me().server();
    int64_t wait = std::max<int64_t>(0, call.config.Int("VideoAddsTime", 0));
    if (server.contains("lastVideoAdds") && call.now < Int(server, "lastVideoAdds") + wait) return Reply::Word("notYet");
    Json& profile = call.me().profile();
    int64_t coins = ConfigView::PickIndex(call.config.IntList("VideoAddsCoinReward"), Int(profile, "level", 1));
    profile["coin"] = Int(profile, "coin") + coins;
    server["lastVideoAdds"] = call.now;
    call.changed = true;
    return Reply::Ok();
}

Reply JoinToSocialMedia(Backend&, Call& call) {
    std::string network = Str(call.body, "socialMedia");
    if (network != "Discord" && network != "Instagram") return BadBody("unknown social network");
    Json& profile = call.me().profile();
    Json& joined = profile["onTimePrize"];
    for (const Json& n : joined)
        if (n.is_string() && n.get<std::string>() == network) return Reply::Word("taken");
    joined.push_back(network);
    profile["coin"] = Int(profile, "coin") + authored::kSocialCoins;
    call.changed = true;
    return Reply::Of({{"prize", authored::kSocialCoins}});
}

}  // namespace

void AddShopFunctions(Backend& backend) {
    backend.AddFunction("applayCoin", ApplayCoin);
    backend.AddFunction("applayCrystal", ApplayCrystal);
    backend.AddFunction("applayLegendery", ApplayLegendery);
    backend.AddFunction("ApplyOfferSystem", ApplyOfferSystem);
    backend.AddFunction("buyOfferDaily", BuyOfferDaily);
    backend.AddFunction("applayGiftCode", ApplayGiftCode);
    backend.AddFunction("VideoAddsReward", VideoAddsReward);
    backend.AddFunction("JoinToSocialMedia", JoinToSocialMedia);
}

}  // namespace standin::functions
