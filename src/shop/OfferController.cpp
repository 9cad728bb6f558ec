/*
 * Keeps the list of active card offers filled from a remote catalogue. Init drives everything: it
 * rebuilds the catalogue, restores and prunes the active offers, tries to add one per missing
 * class, refreshes the group offers and saves. A new offer passes through GetOfferDataNewCard,
 * CheckFilter and NewOffer, which signal a dead end by throwing; RunStep catches that. Catalogue,
 * active list and query results share the same OfferData objects through shared pointers, so a
 * change made through one is seen through the others.
 */
#include "shop/OfferController.h"

#include <algorithm>
#include <exception>

#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "data/CollectionParametr.h"
#include "data/DataError.h"
#include "data/EnumText.h"
#include "data/ExtensionMethods.h"
#include "data/StoredForm.h"
#include "data/UnitDataCTRL.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "shell/Authorization.h"
#include "shell/UnixTimeCtrl.h"

namespace game {

void OfferController::Awake() {
    // The name table filled below is used by the rarity form of GetData, which finds nothing until
    // Awake has run.
    engine::RegisterInstance(instance, this);
    typeRarityWithName = {
        {"CheapLegend", Rarity::Legendary}, {"SpecialLegend", Rarity::Legendary},
        {"SpecialLegend1", Rarity::Legendary}, {"SpecialLegend2", Rarity::Legendary},
        {"Epic", Rarity::epic}, {"Epic1", Rarity::epic}, {"Epic2", Rarity::epic}, {"Epic3", Rarity::epic},
    };
}

const profile* OfferController::User() const { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

// ---- Start-up pass ----------------------------------------------------------------------------

void OfferController::Init() {
    SetOfferData();
    Load();
    // Both prunes come before the counting, because an ended or bought offer that was still listed
    // would count as active and block its replacement.
    DeleteEndedTimeOffer();
    DeleteBuyed();

    // The class is told by the name alone: one containing "Epic" is epic, and any other counts
    // toward the Legendary side. With only "Epic2" active, epics is 1 and others is 0, so just the
    // Legendary step runs.
    const auto epics = std::count_if(chackOfferCollection.begin(), chackOfferCollection.end(),
                                     [](const auto& o) { return o->Name.find("Epic") != std::string::npos; });
    const auto others = static_cast<long>(chackOfferCollection.size()) - epics;

    const profile* user = User();
    // Compares numbers, not units: owning 3 of 5 means some are lacking, 5 of 5 does not. Without
    // a profile the player counts as owning none; without the unit table the answer is false and
    // no offer is made.
    auto lacksSome = [user](Rarity rarity) {
        const size_t owned = user ? user->SelectUnitWithType(rarity).size() : 0;
        return UnitDataCTRL::ins && owned < UnitDataCTRL::ins->GetRarityCollection(rarity).size();
    };
    if (others == 0) RunStep("Legendary", [&] {
        if (lacksSome(Rarity::Legendary)) MakeOffer(Rarity::Legendary);
    });
    if (epics == 0) RunStep("epic", [&] {
        if (lacksSome(Rarity::epic)) MakeOffer(Rarity::epic);
    });

    InitGroupOffer();
    // Comes last so that the offers added by the steps above are stored too.
    Save();
}

void OfferController::InitGroupOffer() {
    // groupOfferSystem is dereferenced without a test, so it must not be set to null.
    GroupOfferSystem& system = *groupOfferSystem;
    system.Load(GroupOfferSystem::kKeyPrefs);
    bool hasCard = false, hasSticker = false;
    // For a list of card, card, sticker, the first card is noted, the second falls through to the
    // sticker test and changes nothing, and the sticker is noted, so nothing new is made.
    for (const auto& offer : system.OfferCollection) {
        const GroupOfferItem* first = offer->First();
        if (!hasCard && first && first->IsPrize(PrizeType::card)) {
            hasCard = true;
            continue;
        }
        if (first && first->IsPrize(PrizeType::Sticker)) hasSticker = true;
        else if (!first) hasSticker = false;
    }
    if (!hasCard) system.NewOfferCard();
    if (!hasSticker) system.NewOfferStiker();
}

// Catches exceptions here so that a step without a candidate does not keep Init from the other
// step, the group offers and Save. It logs at debug level only.
template <class Step>
void OfferController::RunStep(const char* name, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        engine::Log::Debug(std::string("OfferController: no new ") + name + " offer: " + e.what());
    }
}

void OfferController::MakeOffer(Rarity rarity) { NewOffer(TypeOffer::Card, CheckFilter(GetOfferDataNewCard(rarity))); }

void OfferController::SetOfferData() {
    offerCollection.clear();
    RemoteConfig* config = RemoteConfig::ins;
    // Without a config the node is empty and fails the IsArray test in the loop, which leaves the
    // catalogue empty. An element with no "sku" value is kept.
    JsonNode catalogue = config ? config->FindConfigJson("OfferSystemDataV4") : JsonNode();
    for (size_t i = 0; catalogue.IsArray() && i < catalogue.Count(); ++i) {
        JsonNode element = catalogue[i];
        if (element["sku"].IsValue() && element["sku"].Text() == "Starter") continue;
        offerCollection.push_back(std::make_shared<OfferData>(element));
    }
}

// ---- Stored offers ----------------------------------------------------------------------------

void OfferController::Load() {
    const std::string text = engine::PlayerPrefs::GetString(KEY_SAVEDATA);
    if (text.empty()) return;
    CollectionParametr<OfferData> stored;
    if (!FromStoredText(text, stored)) {
        engine::Log::Warning("OfferController: the stored offers are unreadable and are dropped");
        return;
    }
    for (OfferData& offer : stored.valueCollection) chackOfferCollection.push_back(std::make_shared<OfferData>(std::move(offer)));
}

void OfferController::Save() {
    CollectionParametr<OfferData> stored;
    // Stores copies of the offers, not the shared pointers, so after a Load the active offers are
    // separate objects from the catalogue's.
    for (const auto& offer : chackOfferCollection) stored.Add(*offer);
    engine::PlayerPrefs::SetString(KEY_SAVEDATA, ToStoredText(stored));
    engine::PlayerPrefs::Save();
}

void OfferController::DeleteEndedTimeOffer() {
    // Without a server clock now is 0, so offers with a positive end time are kept rather than
    // dropped on a guess. With a clock at 1000, an offer ending at 1000 goes and one ending at
    // 1001 stays.
    const int32_t now = UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0;
    std::erase_if(chackOfferCollection, [now](const auto& o) { return now >= o->EndUnix; });
}

void OfferController::DeleteBuyed() {
    std::erase_if(chackOfferCollection, [](const auto& o) { return o->Buyed; });
}

// ---- Selection steps --------------------------------------------------------------------------

OfferController::Offers OfferController::GetOfferDataNewCard(Rarity rarity) const {
    Offers out;
    for (const auto& offer : offerCollection) {
        const auto& entries = offer->Content->NewCardCollection;
        if (entries.empty()) throw DataError("OfferController: offer " + offer->Name + " has no new-card entry");
        const std::string& data = entries.front().data;
        Rarity of;
        // The text is tried as a rarity name first and only then as a unit, so the unit table is
        // needed only for entries that name a unit.
        if (auto named = EnumText::FindMember<Rarity>(data))
            of = *named;
        else if (UnitDataCTRL::ins)
            of = UnitDataCTRL::ins->GetRarity(data);
        else
            throw DataError("OfferController: no unit table");
        if (of == rarity) out.push_back(offer);
    }
    return out;
}

OfferController::Offers OfferController::CheckFilter(Offers list) const {
    if (list.empty()) throw DataError("OfferController: no candidate offer");
    const profile* user = User();
    auto bought = [user](const std::string& name) {
        return user && std::any_of(user->buy_goods.begin(), user->buy_goods.end(),
                                   [&name](const IAPData& d) { return d.Name == name; });
    };
    // Starts from the last candidate so that there is a result even when everything was bought.
    // For A, B, C with A bought the choice is B; with all three bought it is C. Without a profile
    // nothing counts as bought and the first wins.
    std::string chosen = list.back()->Name;
    for (const auto& offer : list) {
        if (!bought(offer->Name)) {
            chosen = offer->Name;
            break;
        }
    }
    // Filters by name, so several catalogue offers with the chosen name all stay for the random
    // draw. The chosen name comes from the list, so the result is never empty.
    std::erase_if(list, [&chosen](const auto& o) { return o->Name != chosen; });
    return list;
}

void OfferController::NewOffer(TypeOffer type, const Offers& list) {
    if (type != TypeOffer::Card) return;
    std::shared_ptr<OfferData> offer = ExtensionMethods::GetRandom(list);
    // Appends the catalogue's own object, so what FirstAdded changes shows in the active list and
    // is written by the Save at the end of Init.
    chackOfferCollection.push_back(offer);
    offer->FirstAdded();
}

void OfferController::NewOffer(TypeOffer type) {
    if (type != TypeOffer::Card) return;
    std::shared_ptr<OfferData> offer = ExtensionMethods::GetRandom(chackOfferCollection);
    chackOfferCollection.push_back(offer);
    offer->FirstAdded();
}

// ---- Queries ----------------------------------------------------------------------------------

OfferController::Offers OfferController::GetData(TypeOffer type) const {
    // The result is a new vector of shared pointers: callers may reorder it freely, but edits to
    // an offer reach the active one.
    Offers out;
    for (const auto& o : chackOfferCollection)
        if (o->Type == type) out.push_back(o);
    return out;
}

OfferController::Offers OfferController::GetData(TypeOffer type, Rarity rarity) const {
    Offers out;
    for (const auto& o : chackOfferCollection) {
        // Matches the whole name, unlike the search for "Epic" in Init, so an active offer whose
        // name is not in the table is left out here.
        auto it = typeRarityWithName.find(o->Name);
        if (o->Type == type && it != typeRarityWithName.end() && it->second == rarity) out.push_back(o);
    }
    return out;
}

}  // namespace game
