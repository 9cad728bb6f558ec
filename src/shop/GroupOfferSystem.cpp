/*
 * Makes the daily card and sticker offers, keeps them in PlayerPrefs and removes them when the
 * server day ends. Load comes first, as it sets the storage key and rebuilds the list; the two
 * NewOffer methods then append to that list and save it. Each slot is filled by drawing a unit or
 * sticker and pricing it by a rule, and a failure at either step leaves a null slot instead of
 * stopping the offer. Drawn names go into the two has lists, which later draws exclude.
 */
#include "shop/GroupOfferSystem.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "backend/profile.h"
#include "cards/NodeStickerData.h"
#include "data/DataController.h"
#include "data/EnumInfo.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/UnitDataCTRL.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "shell/Authorization.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/DataOfferSticker.h"
#include "shop/OfferDailyController.h"

namespace game {
namespace {

const profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

// Without a server clock the time is 0, which fits the 86400 that EndOfServerDay returns in that
// case: a new offer then still counts as running.
int32_t Now() { return UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0; }

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

const BaseOfferSticker* StickerRule() {
    const DataController* hub = DataController::instance;
    return hub && hub->DataOfferSticker ? hub->DataOfferSticker->First() : nullptr;
}

}  // namespace

// ---- Stored offers ----------------------------------------------------------------------------

void GroupOfferSystem::Load(const std::string& key) {
    keyPlayerPrefs = key;
    // The stored list is the whole truth (every offer is saved when made), so a second refresh in
    // one scene reads it afresh rather than holding each offer twice.
    OfferCollection.clear();
    // The default text "null" is valid JSON without a "data" array, so a player with nothing
    // stored gets an empty list and no warning.
    const std::string text = engine::PlayerPrefs::GetString(key, "null");
    std::string error;
    const std::optional<engine::Json> stored = engine::Json::Parse(text, &error);
    if (!stored) {
        engine::Log::Warning("GroupOfferSystem: the stored group offers are unreadable (" + error + ") and are dropped");
    } else if (const JsonNode data = JsonNode(*stored)["data"]; data.IsArray()) {
        for (size_t i = 0; i < data.Count(); ++i)
            if (data[i].IsObject()) OfferCollection.push_back(std::make_shared<GroupOffer>(data[i]));
    }
    // This keeps the card offer at position 0 when both are present. The swap happens before ended
    // offers are removed, so it sees the pair as it was stored.
    if (OfferCollection.size() == 2 && OfferCollection[0]->NameOffer != GroupOffer::kCardOffer)
        std::swap(OfferCollection[0], OfferCollection[1]);
    if (ClearEndedOffer()) Save();
}

void GroupOfferSystem::Save() {
    engine::Json offers = engine::Json::MakeArray();
    for (const auto& offer : OfferCollection) offers.push_back(offer->ToJson());
    engine::Json root = engine::Json::MakeObject();
    root.Set("data", std::move(offers));
    engine::PlayerPrefs::SetString(keyPlayerPrefs, root.Dump());
    engine::PlayerPrefs::Save();
}

bool GroupOfferSystem::ClearEndedOffer() {
    const int32_t now = Now();
    // The end is exclusive: an offer ending at 1000 is still kept at 999 and goes at 1000.
    return std::erase_if(OfferCollection, [now](const auto& offer) { return now >= offer->endUnixTime; }) > 0;
}

int32_t GroupOfferSystem::EndOfServerDay() {
    const UnixTimeCtrl* clock = UnixTimeCtrl::ins;
    if (!clock) return 86400;
    // Seconds into the server day keep counting past midnight while the app stays open.
    const int64_t intoDay = ((int64_t{clock->Now_second} % 86400) + 86400) % 86400;
    // For example, Now_second 90000 gives 3600 seconds into the day, so with Now_unix 1000000 the
    // end is 1000000 - 3600 + 86400 = 1082800. At exact midnight the result is a full day ahead.
    // The second addition and modulo above bring a negative remainder back into 0 to 86399.
    return static_cast<int32_t>(int64_t{clock->Now_unix} - intoDay + 86400);
}

void GroupOfferSystem::AddToTaked(GroupOffer& offer, int32_t index) {
    offer.AddToTaked(index);
    Save();
}

// ---- Card offer -------------------------------------------------------------------------------

void GroupOfferSystem::NewOfferCard() {
    auto offer = std::make_shared<GroupOffer>(GroupOffer::kCardOffer);
    offer->endUnixTime = EndOfServerDay();
    // Slots are filled from the lowest rarity up, and each draw is remembered, so a unit taken
    // here is no longer available when a higher slot falls back to a lower rarity. A null result
    // is appended too, which keeps position and prize index equal.
    offer->offerCollection.push_back(GetCardOffer(0, Rarity::common));
    offer->offerCollection.push_back(GetCardOffer(1, Rarity::rare));
    offer->offerCollection.push_back(GetCardOffer(2, Rarity::epic));
    OfferCollection.push_back(std::move(offer));
    Save();
}

std::shared_ptr<GroupOfferItem> GroupOfferSystem::GetCardOffer(int32_t index, Rarity rarity) {
    const UnitName unit = GetRandomUnit(rarity);
    if (unit == UnitName::None) {
        engine::Log::Warning("GroupOfferSystem: no owned unit left for card slot " + std::to_string(index) +
                             "; the slot stays empty");
        return nullptr;
    }
    const DataController* hub = DataController::instance;
    // The drawn unit may be of a lower rarity than the slot asked for. An epic slot that fell back
    // to a rare unit is therefore counted and priced by the rare rule.
    const Rarity own = UnitDataCTRL::ins ? UnitDataCTRL::ins->GetRarity(unit) : rarity;
    const std::shared_ptr<BaseOfferDaily> rule =
        hub && hub->OfferDailyController ? hub->OfferDailyController->GetOfferDaily(own) : nullptr;
    if (!rule) {
        engine::Log::Error("GroupOfferSystem: no \"CardValue\" rule prices " + EnumText::Name(unit) +
                           "; card slot " + std::to_string(index) + " stays empty");
        return nullptr;
    }
    const profile* user = User();
    const int32_t level = user ? user->GetUnitLvlIncBace(unit) : UnitDataCTRL::BaseCardLvl(unit);
    // GetPrice and GetCount may throw on a rule without values; the exception becomes an empty
    // slot so the remaining slots are still made.
    try {
        return std::make_shared<GroupOfferItem>(rule->GetPrice(level), rule->Currency,
                                                Prize(index, PrizeType::card, rule->GetCount(level), EnumText::Name(unit)));
    } catch (const std::exception& e) {
        engine::Log::Error("GroupOfferSystem: the \"CardValue\" rule of " + EnumText::Name(own) +
                           " has no counts or prices; card slot " + std::to_string(index) + " stays empty");
        return nullptr;
    }
}

UnitName GroupOfferSystem::GetRandomUnit(Rarity rarity) {
    const profile* user = User();
    if (!user) return UnitName::None;
    // The search starts at the wanted rarity and steps down only when that one has no unit left.
    // For an epic slot it tries epic, then rare, then common, and never a higher rarity.
    for (int32_t r = static_cast<int32_t>(rarity); r >= static_cast<int32_t>(Rarity::common); --r) {
        std::vector<UnitName> owned;
        for (const myUnit& unit : user->GetUnitCollection(static_cast<Rarity>(r)))
            if (unit._unit != UnitName::None) owned.push_back(unit._unit);
        const std::vector<UnitName> left = Filter(owned);
        if (left.empty()) continue;
        const UnitName unit = ExtensionMethods::GetRandom(left);
        // The unit is remembered at the draw, before it is priced. If pricing then fails, it stays
        // excluded from later draws.
        hasUnitName.push_back(unit);
        return unit;
    }
    return UnitName::None;
}

std::vector<UnitName> GroupOfferSystem::Filter(const std::vector<UnitName>& list) const {
    std::vector<UnitName> out;
    for (UnitName unit : list)
        if (!Holds(hasUnitName, unit)) out.push_back(unit);
    return out;
}

// ---- Sticker offer ----------------------------------------------------------------------------

void GroupOfferSystem::NewOfferStiker() {
    auto offer = std::make_shared<GroupOffer>(GroupOffer::kStickerOffer);
    offer->endUnixTime = EndOfServerDay();
    // The missing rule is logged once here because GetStickerOffer returns null without a message,
    // and it would otherwise be repeated for each attempt.
    if (!StickerRule())
        engine::Log::Error("GroupOfferSystem: \"offerStickerData\" holds no price rule; the sticker slots stay empty");
    std::vector<StickerName> taken;
    for (int32_t index = 0; index < 3; ++index) {
        std::shared_ptr<GroupOfferItem> item;
        // The loop ends at the first item made. A sticker whose pricing failed is already
        // remembered, so the next attempt draws a different one; with three slots this makes at
        // most twelve attempts.
        for (int attempt = 0; attempt < kStickerAttempts && !item; ++attempt) item = GetStickerOffer(index, taken);
        if (item) taken.push_back(ExtensionMethods::ToEnum(item->Prize.Data(), StickerName::None, false));
        offer->offerCollection.push_back(std::move(item));
    }
    OfferCollection.push_back(std::move(offer));
    Save();
}

std::shared_ptr<GroupOfferItem> GroupOfferSystem::GetStickerOffer(int32_t index, const std::vector<StickerName>& taken) {
    const BaseOfferSticker* rule = StickerRule();
    // The rule is checked before the draw, so a missing rule uses up no stickers.
    if (!rule) return nullptr;
    const StickerName sticker = GetRandomStickr(taken);
    if (sticker == StickerName::None) return nullptr;
    try {
        return std::make_shared<GroupOfferItem>(rule->GetPrice(), rule->Currency,
                                                Prize(index, PrizeType::Sticker, EnumText::Name(sticker)));
    } catch (const std::exception&) {
        engine::Log::Error("GroupOfferSystem: the first \"offerStickerData\" rule has no prices; sticker slot " +
                           std::to_string(index) + " stays empty");
        return nullptr;
    }
}

StickerName GroupOfferSystem::GetRandomStickr(const std::vector<StickerName>& taken) {
    const profile* user = User();
    std::vector<StickerName> candidates;
    for (const EnumMember& member : EnumInfo<StickerName>::members) {
        const auto sticker = static_cast<StickerName>(member.value);
        if (sticker == StickerName::None || Holds(taken, sticker) || Holds(hasStickerName, sticker)) continue;
        // Ownership can be tested only with a loaded profile; without one this filter is skipped
        // and the other exclusions still apply.
        if (user && Holds(user->StickerCollection, sticker)) continue;
        if (IsStickerSeason(sticker)) continue;
        candidates.push_back(sticker);
    }
    // The empty case is answered before GetRandom, which is then always given at least one
    // candidate.
    if (candidates.empty()) return StickerName::None;
    const StickerName sticker = ExtensionMethods::GetRandom(candidates);
    hasStickerName.push_back(sticker);
    return sticker;
}

bool GroupOfferSystem::IsStickerSeason(StickerName name) const {
    const DataController* hub = DataController::instance;
    // Without the data hub or its sticker catalogue no sticker counts as seasonal, so this test
    // excludes none.
    return hub && hub->StickerData && hub->StickerData->IsStickerSeason(name);
}

}  // namespace game
