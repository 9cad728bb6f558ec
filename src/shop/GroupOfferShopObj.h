#pragma once
// One group-offer slot of the shop page: shown with its decoration and countdown while its offer
// holds an item of a unit card or a sticker, hidden otherwise.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class ClockController;
class GroupOffer;

class GroupOfferShopObj : public engine::Behaviour {
public:
    // Keeps the offer; the first item that is a card of a unit or a sticker (not None) shows the
    // slot with its decoration and counts down to the offer's end; without one the slot hides.
    void init(std::shared_ptr<GroupOffer> offer);
    // Hides the slot and its decoration.
    void DeActive();
    void SetActiveObjects(bool show);

    std::vector<engine::Ref<engine::GameObject>> objectCollection;
    engine::Ref<game::ClockController> clockController;
    std::shared_ptr<GroupOffer> offer;
};

}  // namespace game
