#include "shop/Exterdata.h"

#include <array>
#include <utility>

#include "backend/RemoteConfig.h"
#include "data/DataController.h"
#include "data/ExtensionMethods.h"
#include "engine/Log.h"
#include "shop/ChestType.h"
#include "shop/NodeChestData.h"

namespace game {
namespace {

constexpr std::array<const char*, 4> kRarities{"common", "rare", "epic", "Legendary"};

// Bases name chests whose cards may name bases again; a loop among them ends here.
constexpr int kMaxBaseDepth = 8;
int baseDepth = 0;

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
    Exterdata bundle(entry["Extradata"]);
    return bundle.GetPrize();
}

JsonNode RemoteValue(std::string_view key) {
    RemoteConfig* rc = RemoteConfig::ins;
    return rc ? rc->FindConfigJson(key) : JsonNode();
}

}  // namespace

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

std::vector<Prize> Exterdata::GetPrize() {
    std::vector<Prize> out;
    int32_t index = 0;
    if (!CoinCollection.empty()) out.emplace_back(index++, PrizeType::coin, CoinCollection);
    if (!GemCollection.empty()) out.emplace_back(index++, PrizeType::gem, GemCollection);
    if (!CrystalCollection.empty()) out.emplace_back(index++, PrizeType::Crystal, CrystalCollection);
    for (CardExterdata& entry : CardCollection) {
        if (!entry.HasCount()) {
            bool found = false;
            for (const Prize& p : GetPrizes()) {
                if (p.Type() != PrizeType::card || p.Data() != entry.data) continue;
                entry.SetCountCollection(p.GetCountCollection());
                found = true;
                break;
            }
            if (!found) engine::Log::Error("Exterdata: the base " + CardBase + " has no " + entry.data + " cards");
        }
        out.emplace_back(index++, PrizeType::card, entry.Count(), entry.data);
    }
    for (const CardExterdata& entry : NewCardCollection) out.emplace_back(index++, PrizeType::card, entry.Count(), entry.data);
    for (const Prize& unit : UnitCollection) {
        Prize copy(unit);
        copy.SetIndex(index++);
        out.push_back(std::move(copy));
    }
    for (int32_t hero : HeroCollection) out.emplace_back(index++, PrizeType::Hero, hero);
    return out;
}

std::vector<Prize> Exterdata::GetPrizes() const {
    if (baseDepth >= kMaxBaseDepth) {
        engine::Log::Error("Exterdata: the bases of " + CardBase + " lead back to themselves");
        return {};
    }
    struct Depth {
        Depth() { ++baseDepth; }
        ~Depth() { --baseDepth; }
    } depth;

    ChestType base = ExtensionMethods::ToEnum(CardBase, ChestType::None, true);
    int32_t n = static_cast<int32_t>(base);
    if (n >= static_cast<int32_t>(ChestType::Wood) && n <= static_cast<int32_t>(ChestType::Legend)) {
        DataController* hub = DataController::instance;
        if (!hub || !hub->ChestData) {
            engine::Log::Error("Exterdata: no chest table for the base " + CardBase);
            return {};
        }
        return hub->ChestData->GetChestPrize(base);
    }
    if (n >= static_cast<int32_t>(ChestType::OfferSilver) && n <= static_cast<int32_t>(ChestType::OfferLegend3)) {
        if (CardBase.find("Legend") != std::string::npos) {
            std::string rest = CardBase;
            const std::string prefix = "OfferLegend";
            if (auto at = rest.find(prefix); at != std::string::npos) rest.erase(at, prefix.size());
            std::string key = "Legendary" + rest;
            return ShopEntryPrizes(RemoteValue(key), key);
        }
        int element = base == ChestType::OfferSilver ? 0 : (base == ChestType::OfferGold ? 1 : 2);
        return ShopEntryPrizes(RemoteValue("RemoteOffer")[element], "RemoteOffer[" + std::to_string(element) + "]");
    }
    return ShopEntryPrizes(RemoteValue("RemoteOfferV2")[3], "RemoteOfferV2[3]");
}

}  // namespace game
