#pragma once
// The data side of the daily card offers, owned by the data hub: the price rule of each rarity
// from "CardValue" (also used by the card group offers), the stored set of the day with the time
// it was drawn, the ledger of bought offers, and the test of whether a new set is due.
#include <cstdint>
#include <memory>
#include <vector>

#include "backend/TakedPrizeController.h"
#include "data/CollectionParametrGeneric.h"
#include "data/JsonNode.h"
#include "data/Rarity.h"
#include "shop/BaseOfferDaily.h"
#include "shop/BaseOfferDailyContent.h"

namespace game {

class OfferDailyController {
public:
    using Rules = CollectionParametrGeneric<Rarity, std::shared_ptr<BaseOfferDaily>>;

    static constexpr const char* KEY_PREFS_OFFERDAILY = "Prefs_OfferDailyCollection";
    static constexpr const char* KEY_PREFS_TIMEOFFERDAILY = "Prefs_TimeOfferDaily";
    static constexpr const char* KEY_PRIZEOFFER = "OfferDailyPrize";

    // With the value of "CardValue": creates the table if needed, adds the rules of "common",
    // "rare" and "epic" in that order (a missing one has empty lists), then LoadData.
    void Init(const JsonNode& json);
    // Replaces the ledger with the one stored under "OfferDailyPrize" when that entry is not empty.
    void LoadData();
    // The rule of that rarity; none when the table has no such key.
    std::shared_ptr<BaseOfferDaily> GetOfferDaily(Rarity rarity) const;

    // True when no set is stored ("Prefs_TimeOfferDaily" absent or 0) or the server clock has
    // reached the set's boundary (IsDue).
    bool CanSetNewOffer() const;
    // The boundary of a set drawn at `drawn`: 03:00 at the offset +03:30 on its UTC date, or on the
    // next calendar day when its UTC hour is past 3; due once `now` is at or after it. A set drawn
    // at 10:00 UTC is due from 23:30 UTC that day; one drawn from 23:30 up to 03:59 UTC at once.
    static bool IsDue(int64_t drawn, int64_t now);

    // The stored set, each offer whose position the ledger marks bought with IsBuy true. Raises
    // DataError when the entry is absent or not a JSON object.
    std::vector<BaseOfferDailyContent> GetOfferData() const;
    // ResetData, then stores the set and the server clock's now as the time it was drawn; flushes.
    void Save(const std::vector<BaseOfferDailyContent>& collection);

    // ---- Ledger ---------------------------------------------------------------------------------
    // Clears the ledger and SaveData.
    void ResetData();
    // Stores the ledger under "OfferDailyPrize" and flushes.
    void SaveData();
    // Records the offer at that position as bought and saves the ledger.
    void Taked(int32_t index);
    bool CanTake(int32_t index) const { return TakedPrizeController.CanTake(index); }
    bool IsTaked(int32_t index) const { return TakedPrizeController.IsTaked(index); }

    // The price rules in the order common, rare, epic; a rarity without a rule looks up the first.
    std::shared_ptr<Rules> OfferDaily;
    game::TakedPrizeController TakedPrizeController;
};

}  // namespace game
