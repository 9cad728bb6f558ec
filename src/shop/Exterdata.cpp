/*
 * Reads the contents of a shop bundle from JSON and turns them into a flat, numbered prize list.
 * Card entries may come without amounts; GetPrize then takes them from the bundle's base, which is
 * a chest of the chest table or another shop entry. Since that entry is itself parsed as a bundle
 * and asked for its prizes, lookups can nest. BasePrizes keeps one thread-local record for the
 * whole nest, which reuses sources already read and breaks loops.
 */
#include "shop/Exterdata.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "backend/RemoteConfig.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/StoredForm.h"
#include "engine/Log.h"
#include "shop/ChestType.h"
#include "shop/NodeChestData.h"

namespace game {
namespace {

// These strings are both the JSON keys and the data of the card entries, so their spelling and
// case matter. Their order must match the flag pointers the constructor passes to ReadCards.
constexpr std::array<const char*, 4> kRarities{"common", "rare", "epic", "Legendary"};

// The result follows the order of kRarities, not that of the JSON, and a rarity missing from the
// object gives no entry. A null pointer in has means that nobody wants the flag, as for the new
// cards.
std::vector<CardExterdata> ReadCards(const JsonNode& obj, std::array<bool*, 4> has) {
    std::vector<CardExterdata> out;
    for (size_t i = 0; i < kRarities.size(); ++i) {
        JsonNode entry = obj[kRarities[i]];
        if (!entry.Exists()) continue;
        out.emplace_back(entry, kRarities[i]);
        if (has[i]) *has[i] = true;
    }
    return out;
}

// The bundle of a shop entry in the remote configuration: its "Extradata" object.
std::vector<Prize> ShopEntryPrizes(const JsonNode& entry, const std::string& what) {
    if (entry.IsNull()) {
        engine::Log::Error("Exterdata: no shop entry for the base " + what);
        return {};
    }
    // GetPrize may call BasePrizes again if this entry has cards without amounts, which is where
    // the nesting comes from.
    Exterdata bundle(entry["Extradata"]);
    return bundle.GetPrize();
}

// Without a remote configuration the result is a default node, which ShopEntryPrizes is left to
// judge.
JsonNode RemoteValue(std::string_view key) {
    RemoteConfig* rc = RemoteConfig::ins;
    return rc ? rc->FindConfigJson(key) : JsonNode();
}

// Where the prizes of a base come from: a chest of the chest table, or a shop entry of the remote
// configuration (a key, and an element of it when it is a list). `name` tells sources apart.
struct BaseSource {
    // The identity used for caching and loop detection, so two bases that resolve to the same
    // place must get the same name.
    std::string name;
    ChestType chest = ChestType::None;
    std::string key;
    // Negative means that the value under key is the entry itself.
    int element = -1;
};

// Maps a base name to its source. A kind from Wood to Legend is read from the chest table.
// "OfferLegend2" loses its prefix, leaving "2", and becomes the key "Legendary2". OfferSilver is
// element 0 of "RemoteOffer", OfferGold element 1 and the remaining offer kinds element 2. A name
// outside both ranges falls to element 3 of "RemoteOfferV2".
BaseSource SourceOf(const std::string& cardBase) {
    ChestType base = ExtensionMethods::ToEnum(cardBase, ChestType::None, true);
    int32_t n = static_cast<int32_t>(base);
    // Both range tests depend on the numeric order of ChestType; a member added between the bounds
    // is caught by them.
    if (n >= static_cast<int32_t>(ChestType::Wood) && n <= static_cast<int32_t>(ChestType::Legend))
        return {"chest " + std::to_string(n), base, {}, -1};
    if (n >= static_cast<int32_t>(ChestType::OfferSilver) && n <= static_cast<int32_t>(ChestType::OfferLegend3)) {
        if (cardBase.find("Legend") != std::string::npos) {
            std::string rest = cardBase;
            const std::string prefix = "OfferLegend";
            if (auto at = rest.find(prefix); at != std::string::npos) rest.erase(at, prefix.size());
            std::string key = "Legendary" + rest;
            return {key, ChestType::None, key, -1};
        }
        int element = base == ChestType::OfferSilver ? 0 : (base == ChestType::OfferGold ? 1 : 2);
        return {"RemoteOffer[" + std::to_string(element) + "]", ChestType::None, "RemoteOffer", element};
    }
    return {"RemoteOfferV2[3]", ChestType::None, "RemoteOfferV2", 3};
}

// Missing chest table or shop entry is logged and gives an empty list, so callers see a base
// without prizes rather than a failure.
std::vector<Prize> ReadSource(const BaseSource& source, const std::string& cardBase) {
    if (source.chest != ChestType::None) {
        DataController* hub = DataController::instance;
        if (!hub || !hub->ChestData) {
            engine::Log::Error("Exterdata: no chest table for the base " + cardBase);
            return {};
        }
        return hub->ChestData->GetChestPrize(source.chest);
    }
    JsonNode value = RemoteValue(source.key);
    return ShopEntryPrizes(source.element < 0 ? value : value[static_cast<size_t>(source.element)], source.name);
}

// The bases met during one outermost base lookup: bases name bundles whose cards may name bases
// again, so each source is read once per lookup, and one met again while it is still being read
// is a loop, reported once.
struct BaseResolution {
    // Works as a stack: a source is on it from just before its read until BasePrizes returns.
    std::vector<std::string> reading;                                // outermost first
    std::vector<std::pair<std::string, std::vector<Prize>>> read;   // a handful of sources at most
    bool loopReported = false;
};
// Points at the record owned by the outermost BasePrizes call on this thread, and is null between
// lookups, so results are not kept from one lookup to the next.
thread_local BaseResolution* resolution = nullptr;

// The prizes of the base `cardBase`; `looped` tells that it leads back to a base being read.
std::vector<Prize> BasePrizes(const std::string& cardBase, bool& looped) {
    looped = false;
    std::optional<BaseResolution> own;
    // Only the outermost call finds no record and creates one in its own frame; nested calls share
    // it.
    if (!resolution) resolution = &own.emplace();
    // Resets the pointer on every return path, but only in the call that owns the record. Being
    // declared after own, it is destroyed first, so the pointer is cleared before the record goes.
    struct Close {
        bool owner;
        ~Close() {
            if (owner) resolution = nullptr;
        }
    } close{own.has_value()};
    BaseResolution& r = *resolution;

    const BaseSource source = SourceOf(cardBase);
    for (const auto& [name, prizes] : r.read)
        if (name == source.name) return prizes;
    // Say base A has cards that need B, and B has cards that need A. While B is read, reading
    // holds A and B, so the second request for A ends here with an empty list instead of recursing
    // without end. loopReported limits the log to one message per outermost lookup.
    if (std::find(r.reading.begin(), r.reading.end(), source.name) != r.reading.end()) {
        looped = true;
        if (!r.loopReported) engine::Log::Error("Exterdata: the bases of " + cardBase + " lead back to themselves");
        r.loopReported = true;
        return {};
    }
    r.reading.push_back(source.name);
    // Takes the source off the stack however the function is left. Nested calls have removed their
    // own names by then, so the last element is this one.
    struct Done {
        BaseResolution& r;
        ~Done() { r.reading.pop_back(); }
    } done{r};
    std::vector<Prize> prizes = ReadSource(source, cardBase);
    r.read.emplace_back(source.name, prizes);
    return prizes;
}

}  // namespace

// An absent amount list is read as an empty one, and GetPrize gives no line for it. The has flags
// are set for "Card" entries alone, not for "NewCard".
Exterdata::Exterdata(const JsonNode& js) {
    CoinCollection = ExtensionMethods::GetJsonValue(js["Coin"], std::vector<int32_t>{});
    GemCollection = ExtensionMethods::GetJsonValue(js["Gem"], std::vector<int32_t>{});
    CrystalCollection = ExtensionMethods::GetJsonValue(js["Crystal"], std::vector<int32_t>{});
    HeroCollection = ExtensionMethods::GetJsonValue(js["Hero"], std::vector<int32_t>{});
    JsonNode card = js["Card"];
    CardBase = std::string(card["Base"].Text());
    CardCollection = ReadCards(card, {&hasCommon, &hasRare, &hasEpic, &hasLegendary});
    NewCardCollection = ReadCards(js["NewCard"], {nullptr, nullptr, nullptr, nullptr});
    JsonNode units = js["Unit"];
    for (size_t i = 0; i < units.Count() && units.IsArray(); ++i)
        UnitCollection.push_back(Prize(PrizeType::card, units[i]));
}

// Uses the field names as keys, unlike the short keys of the shop JSON ("CoinCollection" here,
// "Coin" there), so stored data has to be read back with FromStored and not with the parsing
// constructor. The has flags are not written.
engine::Json Exterdata::ToStored() const {
    engine::Json o = engine::Json::MakeObject();
    o.Set("CoinCollection", StoredForm<std::vector<int32_t>>::Write(CoinCollection));
    o.Set("GemCollection", StoredForm<std::vector<int32_t>>::Write(GemCollection));
    o.Set("CrystalCollection", StoredForm<std::vector<int32_t>>::Write(CrystalCollection));
    o.Set("HeroCollection", StoredForm<std::vector<int32_t>>::Write(HeroCollection));
    o.Set("CardBase", StoredForm<std::string>::Write(CardBase));
    o.Set("CardCollection", StoredForm<std::vector<CardExterdata>>::Write(CardCollection));
    o.Set("NewCardCollection", StoredForm<std::vector<CardExterdata>>::Write(NewCardCollection));
    o.Set("UnitCollection", StoredForm<std::vector<Prize>>::Write(UnitCollection));
    return o;
}

void Exterdata::FromStored(const JsonNode& js) {
    StoredForm<std::vector<int32_t>>::Read(js["CoinCollection"], CoinCollection);
    StoredForm<std::vector<int32_t>>::Read(js["GemCollection"], GemCollection);
    StoredForm<std::vector<int32_t>>::Read(js["CrystalCollection"], CrystalCollection);
    StoredForm<std::vector<int32_t>>::Read(js["HeroCollection"], HeroCollection);
    StoredForm<std::string>::Read(js["CardBase"], CardBase);
    StoredForm<std::vector<CardExterdata>>::Read(js["CardCollection"], CardCollection);
    StoredForm<std::vector<CardExterdata>>::Read(js["NewCardCollection"], NewCardCollection);
    StoredForm<std::vector<Prize>>::Read(js["UnitCollection"], UnitCollection);
}

// The index runs on across all groups and counts only lines produced: with coins, no gems,
// crystals and one card entry, the coins get 0, the crystals 1 and the card 2. The order is coins,
// gems, crystals, cards, new cards, units, heroes.
std::vector<Prize> Exterdata::GetPrize() {
    std::vector<Prize> out;
    int32_t index = 0;
    if (!CoinCollection.empty()) out.emplace_back(index++, PrizeType::coin, CoinCollection);
    if (!GemCollection.empty()) out.emplace_back(index++, PrizeType::gem, GemCollection);
    if (!CrystalCollection.empty()) out.emplace_back(index++, PrizeType::Crystal, CrystalCollection);
    std::optional<std::vector<Prize>> base;  // read on the first entry that needs it
    bool looped = false;
    for (CardExterdata& entry : CardCollection) {
        if (!entry.HasCount()) {
            if (!base) base = BasePrizes(CardBase, looped);
            bool found = false;
            for (const Prize& p : *base) {
                // Matches on type and rarity text; the first card line of that rarity supplies the
                // amounts.
                if (p.Type() != PrizeType::card || p.Data() != entry.data) continue;
                // Writes the amounts into the bundle's own entry, which is why this method is not
                // const.
                entry.SetCountCollection(p.GetCountCollection());
                found = true;
                break;
            }
            // A loop was reported already; the entry stays without amounts.
            if (!found && !looped)
                engine::Log::Error("Exterdata: the base " + CardBase + " has no " + entry.data + " cards");
        }
        // Added even when the base gave no amounts, so a rarity listed in the bundle keeps its
        // line.
        out.emplace_back(index++, PrizeType::card, entry.Count(), entry.data);
    }
    for (const CardExterdata& entry : NewCardCollection) out.emplace_back(index++, PrizeType::card, entry.Count(), entry.data);
    // Units carry an index of their own, so a copy is renumbered and UnitCollection stays as it
    // was.
    for (const Prize& unit : UnitCollection) {
        Prize copy(unit);
        copy.SetIndex(index++);
        out.push_back(std::move(copy));
    }
    for (int32_t hero : HeroCollection) out.emplace_back(index++, PrizeType::Hero, hero);
    return out;
}

// Returns the base's full list without mixing in this bundle's coins, cards or heroes, whereas
// GetPrize takes only missing card amounts from it.
std::vector<Prize> Exterdata::GetPrizes() const {
    bool looped = false;
    return BasePrizes(CardBase, looped);
}

// The braces make a list holding the one amount; parentheses would make a list of that many zeros.
// An amount of 0 therefore still gives a one-element list, and GetPrize still produces a line for
// it.
Exterdata::Exterdata(int32_t coin, int32_t gem, int32_t crystal, std::vector<CardExterdata> cards,
                     std::vector<CardExterdata> newCards, std::vector<Prize> units)
    : CoinCollection{coin},
      GemCollection{gem},
      CrystalCollection{crystal},
      CardCollection(std::move(cards)),
      NewCardCollection(std::move(newCards)),
      UnitCollection(std::move(units)) {}

// The pointer leads into CardCollection and holds only while that list is unchanged. Null means
// the bundle has no entry for the rarity; new cards are not searched.
const std::vector<int32_t>* Exterdata::GetCard(Rarity rarity) const {
    const std::string name = EnumText::Name(rarity);
    for (const CardExterdata& entry : CardCollection)
        if (entry.data == name) return &entry.GetCountCollection();
    return nullptr;
}

// Each value is followed by a comma, the last one too: heroes 3 and 7 give "HeroCollection.Count:2
// [3,7,]".
std::string Exterdata::ToString() const {
    std::string values;
    for (int32_t v : HeroCollection) values += std::to_string(v) + ",";
    return "HeroCollection.Count:" + std::to_string(HeroCollection.size()) + "   [" + values + "]";
}

}  // namespace game
