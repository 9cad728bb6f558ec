#pragma once
// The five-card deck strip: the cards of one deck, the deck's morale, the deck tabs with the
// active deck chosen and the player's selected hero behind it. The cards page shows the player's
// active deck with levels and counts and switches decks through its tabs; the main menu shows the
// active deck bare; another player's profile shows that player's deck at its stored levels. Every
// draw leaves the cards page's deck-change mode.
#include <string>
#include <vector>

#include "backend/Deck.h"
#include "battle/actors/HeroType.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Image;
class Label;
class LocalizeStringEvent;
}  // namespace engine::ui

namespace game {

class CardCtrl;
class TabHandler;
class UnitCard;

class MenuDeckCTRL : public engine::Behaviour {
public:
    // ---- Drawing ------------------------------------------------------------------------------
    // Draws the deck: card i shows slot i (as another side's card at its stored level when
    // `isOther`, else as an own card at the profile's level), the morale, the active deck's tab
    // and the hero background; then leaves the cards page's deck-change mode.
    void Init(const Deck& deck, bool isOther, bool isShowLvl, bool isShowCountCard, bool CanShowNextLvl,
              bool canShowButtonInDetailCard);
    // The cards page's form: the profile's active deck as an own deck; true, true shows levels
    // and counts and allows the next-level preview and the detail popup's buttons.
    void Init(bool isShowLvl, bool isShowCard);
    // The scene's form: the active deck with counts, the level as asked, no next-level preview or
    // popup buttons.
    void Init(bool isShowLvl);
    // The main menu's form: the profile's active deck without levels, card counts, next-level
    // preview or detail buttons. Without a profile nothing is drawn.
    void InitDontShowButtonInDetail(bool isOther);

    // ---- Parts ---------------------------------------------------------------------------------
    // The morale from the deck's slots at their stored levels, or from the drawn cards.
    void SetMorale(const Deck& deck);
    void SetMorale();
    // Writes the morale into the labels the strip has.
    void ShowMorale(float morale);
    // The morale text of a morale value: one decimal with group separators when it has a fraction.
    static std::string MoraleText(float morale);
    // The morale as the argument of "MoraleArguments": "n1" with a fraction, else the whole number.
    static std::string MoraleValue(float morale);
    // Chooses the deck tab of the profile's active deck.
    void SetDefult();
    void SetCurrentHeroBackground();
    // Loads "UIHeroBack[Back<hero>]" and sets it on the background when it arrives.
    void GetHeroSprite(HeroType hero);
    // The deck tabs' action: asks the server to make that deck the active one; on success the
    // strip is drawn again in the cards page's form and the page checks its deck-change mode.
    void ChangeNumDeck(int numDeck);
    // The Trainer's name from the designer's hero names into the hero-name label.
    void SetNameHero();

    std::vector<engine::Ref<UnitCard>> _unitCard;             // one per slot, in slot order
    engine::Ref<game::TabHandler> TabHandler;                  // may be absent
    engine::Ref<engine::ui::Label> txtMorale;                  // may be absent
    engine::Ref<engine::ui::LocalizeStringEvent> lse_Morale;   // may be absent
    engine::Ref<engine::ui::Image> imgBackgroundHero;          // may be absent
    engine::Ref<engine::ui::Label> txtNameHero;                // may be absent
    engine::Ref<CardCtrl> cardCtrl;
};

}  // namespace game
