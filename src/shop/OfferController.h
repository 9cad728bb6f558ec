#pragma once
// The remote card offers: once per start-up of the menu it rebuilds the catalogue from
// "OfferSystemDataV4", drops the active offers that ended or were bought, and, while no offer of
// a class is active, makes a new Legendary-class and a new epic-class offer, each for a unit the
// player lacks. The active offers persist in the preferences entry "LocalOffers"; the offer
// views, the shop and the start-up popup read them through GetData.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Rarity.h"
#include "engine/Behaviour.h"
#include "engine/Instance.h"
#include "shop/GroupOfferSystem.h"
#include "shop/OfferData.h"
#include "shop/TypeOffer.h"

namespace game {

class profile;

class OfferController : public engine::Behaviour {
public:
    using Offers = std::vector<std::shared_ptr<OfferData>>;

    static inline OfferController* instance = nullptr;
    static constexpr const char* KEY_SAVEDATA = "LocalOffers";
    static constexpr const char* KEY_UNITCOLLECTION = "ignoreOfferUnitCollection";

    void Awake() override;
    void OnDestroy() override { engine::ClearInstance(instance, this); }

    // The start-up pass: the catalogue, Load and both prunes, then the Legendary step and the
    // epic step (each decided on the counts taken before either runs; a failure inside one ends
    // that step alone), the group offers' refresh, Save.
    void Init();
    // The group offers' daily refresh: loads the stored offers, then walks them in order: the
    // first card offer met while none was seen is noted and passed over; any offer whose first
    // item is a sticker notes a sticker offer, and one with no first item clears that note. A new
    // card offer is made when none was noted, a new sticker offer likewise.
    void InitGroupOffer();

    // Rebuilds the catalogue from "OfferSystemDataV4" (empty when absent), leaving out elements
    // whose "sku" is "Starter".
    void SetOfferData();
    // Appends the offers stored under "LocalOffers"; an absent, empty or unreadable entry adds
    // nothing.
    void Load();
    // Writes the active offers to "LocalOffers" and flushes the preferences store.
    void Save();
    // Removes every active offer whose EndUnix is not after the server clock's now.
    void DeleteEndedTimeOffer();
    // Removes every active offer marked bought.
    void DeleteBuyed();

    // ---- Selection steps (each raises DataError when it cannot go on) -----------------------------
    // The catalogue offers of that rarity, in catalogue order: an offer's rarity is the data of
    // its first new-card entry, a rarity name or else a unit whose rarity the unit table gives.
    // Any catalogue offer without new-card entries fails the whole scan.
    Offers GetOfferDataNewCard(Rarity rarity) const;
    // Narrows the candidates to one name: the first not in the purchase history, else the last
    // candidate's. An empty list fails.
    Offers CheckFilter(Offers list) const;
    // For Card: draws one candidate with equal chances, appends it to the active offers and makes
    // it active (OfferData::FirstAdded). Other types do nothing.
    void NewOffer(TypeOffer type, const Offers& list);
    // For Card: draws one of the active offers, appends it again and makes that entry active.
    void NewOffer(TypeOffer type);

    // ---- Queries ------------------------------------------------------------------------------
    // The active offers of that type, in the order they were added.
    Offers GetData(TypeOffer type) const;
    // The active offers of that type whose name the name table maps to that rarity.
    Offers GetData(TypeOffer type, Rarity rarity) const;

    // The catalogue, rebuilt at every Init.
    Offers offerCollection;
    // The active offers, in the order they were added.
    Offers chackOfferCollection;
    // The group offers of the day, refreshed by InitGroupOffer and shown in the shop's slots.
    std::shared_ptr<game::GroupOfferSystem> groupOfferSystem = std::make_shared<game::GroupOfferSystem>();
    // Offer names and the rarity class each belongs to; other names belong to none.
    std::map<std::string, Rarity> typeRarityWithName;

private:
    const profile* User() const;
    // Runs one selection step; a failure inside it ends the step alone.
    template <class Step>
    void RunStep(const char* name, Step step);
    void MakeOffer(Rarity rarity);
};

}  // namespace game
