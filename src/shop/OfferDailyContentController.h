#pragma once
// The shop's row of daily card offers: once a day it draws, for each slot, a unit the player
// owns (common, rare, epic slots in turn, falling back to lower rarities, no unit twice) and
// prices its cards by "CardValue"; the set is kept until its boundary, shown one tile per offer,
// with a countdown to the next midnight UTC that draws again when it ends.
#include <cstdint>
#include <vector>

#include "data/Rarity.h"
#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "shop/BaseOfferDailyContent.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class ClockController;
class OfferDailyContent;
class OfferDailyController;

class OfferDailyContentController : public engine::Behaviour {
public:
    // The debug key B draws or restores the set again.
    void Update() override;

    // SetNewOffer, InitContent, StartTimer: run when the shop page opens and when the countdown
    // ends.
    void Init();
    // Shows the stored set while it is not due; otherwise draws a new one and stores it. A failure
    // deletes the stored entries and draws once more ("Bug SetNewOffer"); a failure after that
    // keeps what was drawn before it, unstored.
    void SetNewOffer();
    // One unit per slot: slot i takes common, rare or epic as i mod 3 is 0, 1 or 2.
    void SetRandomUnit();
    // A unit of that rarity the player owns and the set does not hold yet, else of the next lower
    // rarity; None when no rarity down to common has one left.
    UnitName GetRandomUnit(Rarity rarity);
    // Removes the units already drawn for the set.
    void RemoveUnitSelected(std::vector<UnitName>& list) const;
    // Shows each offer on the tile at its position, making tiles from the template as needed;
    // tiles past the offers stay as they are.
    void InitContent();
    // While the row is shown, counts down to the next midnight UTC; the end runs Init again.
    void StartTimer();
    // Deletes the stored set, its time and the ledger, and flushes.
    void ResetData();

    int32_t CountOffer = 6;
    engine::Prefab prf_OfferDailyContent;
    engine::Ref<engine::ui::RectTransform> pivotOffer;
    std::vector<engine::Ref<OfferDailyContent>> offerDailyContentCollection;
    engine::Ref<game::ClockController> ClockController;
    // The units drawn for the current set, in slot order.
    std::vector<UnitName> myUnitSelected;
    // The offers shown.
    std::vector<BaseOfferDailyContent> BaseOfferDailyContentCollection;
    // A failed drawing has been retried once; never cleared while the row lives.
    bool isTry = false;

private:
    OfferDailyController* Data() const;
};

}  // namespace game
