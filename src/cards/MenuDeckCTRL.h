#pragma once
// The five-card deck strip: the cards of one deck and the deck's morale. Another player's deck
// shows each slot at its stored level; the player's own deck at the profile's levels.
#include <string>
#include <vector>

#include "backend/Deck.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace game {

class UnitCard;

class MenuDeckCTRL : public engine::Behaviour {
public:
    // Draws the deck: card i shows slot i (as another side's card at its stored level when
    // `isOther`), then the morale text.
    void Init(const Deck& deck, bool isOther, bool isShowLvl, bool isShowCountCard, bool CanShowNextLvl,
              bool canShowButtonInDetailCard);
    // The main menu's form: the profile's active deck without levels, card counts, next-level
    // preview or detail buttons. Without a profile or an active deck nothing is drawn.
    void InitDontShowButtonInDetail(bool isOther);
    // The morale text of a morale value: one decimal with group separators when it has a fraction.
    static std::string MoraleText(float morale);

    std::vector<engine::Ref<UnitCard>> _unitCard;  // one per slot, in slot order
    engine::Ref<engine::ui::Label> txtMorale;      // may be absent
};

}  // namespace game
