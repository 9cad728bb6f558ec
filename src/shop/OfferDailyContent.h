#pragma once
// One tile of the shop's daily card offers: the unit's card with the number of cards, the price
// and the bought tick. A tap on it changes nothing.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "shop/BaseOfferDailyContent.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace game {

class ItemPrizeV2;
class UiCtrl;

class OfferDailyContent : public engine::Behaviour {
public:
    // Wires a button on the tile to Click_ShowPopUp.
    void Awake() override;

    // Shows the offer at that position of the row: price, unit card with count, tick.
    void Init(int32_t index, const BaseOfferDailyContent& offer);
    // "{0} {1}" with the currency suffix and the price, when the tile has a price label.
    void SetTextPrice(int32_t price);
    // Shows the tick while the offer is bought; an offer the ledger marks bought at this position
    // becomes bought first.
    void CheckTick();
    // Daily offers are shown, not sold: a tap shows nothing.
    void Click_ShowPopUp();

    engine::Ref<game::ItemPrizeV2> itemPrize;
    engine::Ref<engine::ui::Label> txtPrice;
    engine::Ref<engine::GameObject> Tick;
    int32_t index = 0;
    BaseOfferDailyContent data;

private:
    engine::Ref<game::UiCtrl> uiCtrl_;
};

}  // namespace game
