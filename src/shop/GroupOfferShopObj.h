#pragma once
// One group-offer slot of the shop page: the offer's item views, the decorations shown with the
// slot and the countdown to the offer's end. A slot whose items name nothing stays hidden.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

class ClockController;
class GroupOffer;
class GroupOfferItemUI;

class GroupOfferShopObj : public engine::Behaviour {
public:
    // Shows the offer: item view i draws item i (an item view that fails, or has no item, is
    // hidden); the first item that names a unit or a sticker shows the slot, its decorations and
    // the countdown to the offer's end; without one the slot is hidden.
    void init(std::shared_ptr<GroupOffer> offer);
    // Hides the slot and its decorations.
    void DeActive();
    // Shows or hides the decorations.
    void SetActiveObjects(bool show);

    std::vector<engine::Ref<game::GroupOfferItemUI>> list;
    std::vector<engine::Ref<engine::GameObject>> objectCollection;
    engine::Ref<game::ClockController> clockController;
    std::shared_ptr<GroupOffer> offer;
};

}  // namespace game
