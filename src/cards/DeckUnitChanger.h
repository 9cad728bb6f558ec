#pragma once
// The cards page's panel shown while a chosen unit waits for a slot of the active deck. Its data
// card holds the waiting unit at the player's card level; it is not drawn.
#include "data/UnitData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class CardCtrl;
class UnitCard;

class DeckUnitChanger : public engine::Behaviour {
public:
    // Shows the panel, gives the data card the unit at the player's card level and marks the page
    // as waiting for a deck slot.
    void Init(const game::UnitData& unitData);
    // Nothing: the page's cancel control leaves the mode (CardCtrl::CancelChangeUnitDeck).
    void Cancel() {}

    engine::Ref<UnitCard> unitCard;
    engine::Ref<CardCtrl> cardCtrl;
};

}  // namespace game
