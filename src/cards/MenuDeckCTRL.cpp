/*
 * Draws a deck into the strip's unit cards and switches the active deck. The short Init forms and
 * InitDontShowButtonInDetail fetch the profile's active deck and end in the six-argument Init,
 * which fills the cards, then the morale, then the tab and the hero background. ChangeNumDeck asks
 * the profile for another deck and, once that is accepted, comes back through Init(true, true).
 * Without a profile the short forms log a warning and draw nothing.
 */
#include "cards/MenuDeckCTRL.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "backend/profile.h"
#include "cards/CardCtrl.h"
#include "cards/UnitCard.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "data/NumberFormat.h"
#include "data/UnitDataCTRL.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LocalizeStringEvent.h"
#include "shell/Authorization.h"
#include "shell/TabHandler.h"
#include "shell/UiCtrl.h"

namespace game {

namespace {

profile* User() { return Authorization::Instance ? &Authorization::Instance->user : nullptr; }

bool HasFraction(double m) { return m != std::trunc(m); }

std::string Whole(double m) {
    // Large enough for any finite float: the biggest has 39 digits, which with a sign and the
    // terminator makes 41 characters.
    char whole[48];  // a whole morale prints as a plain number, without separators
    std::snprintf(whole, sizeof whole, "%.0f", m);
    return whole;
}

}  // namespace

// ---- Drawing ------------------------------------------------------------------------------------

void MenuDeckCTRL::Init(const Deck& deck, bool isOther, bool isShowLvl, bool isShowCountCard, bool CanShowNextLvl,
                        bool canShowButtonInDetailCard) {
    // Stops at the shorter list: 5 slots against 3 cards draws 3, and cards beyond the deck's
    // slots keep what they showed.
    for (size_t i = 0; i < deck.allDeck.size() && i < _unitCard.size(); ++i) {
        UnitCard* card = _unitCard[i].get();
        // An empty ref skips its own slot without shifting the later ones, so card i still matches
        // slot i.
        if (!card) continue;
        const DeckNode& slot = deck.allDeck[i];
        if (isOther) {
            card->Init(slot._unit, true, slot.lvl, false, true, isShowCountCard, isShowLvl, false, CanShowNextLvl,
                       canShowButtonInDetailCard);
        } else {
            // Set before Init so that both values are in place while the card draws; the other
            // branch passes them as arguments.
            card->CanShowNextLvl = CanShowNextLvl;
            card->CanShowButtonInDetailCard = canShowButtonInDetailCard;
            card->Init(slot._unit, false, false, false, true, isShowCountCard, isShowLvl, false);
            card->SetArrowBooster();
        }
    }
    // An own deck's morale is read from the cards, so this has to follow the loop that fills them.
    // Another side's morale comes from the deck's slots and needs no cards.
    if (isOther) SetMorale(deck);
    else SetMorale();
    SetDefult();
    if (!cardCtrl && UiCtrl::ins) cardCtrl = UiCtrl::ins->cardCtrl;
    SetCurrentHeroBackground();
    if (CardCtrl* page = cardCtrl.get(); page && page->IsChangeDeck) page->CancelChangeUnitDeck();
}

void MenuDeckCTRL::Init(bool isShowLvl, bool isShowCard) {
    profile* user = User();
    if (!user) {
        engine::Log::Warning("Deck strip: no profile to draw the active deck from");
        return;
    }
    const std::shared_ptr<Deck> deck = user->GetActiveDeck();
    // Each flag is used twice: isShowLvl also allows the next-level preview and isShowCard also
    // the detail buttons. Init(true, false) therefore shows levels with the preview, but neither
    // counts nor buttons.
    Init(*deck, false, isShowLvl, isShowCard, isShowLvl, isShowCard);
}

void MenuDeckCTRL::Init(bool isShowLvl) {
    profile* user = User();
    if (!user) {
        engine::Log::Warning("Deck strip: no profile to draw the active deck from");
        return;
    }
    const std::shared_ptr<Deck> deck = user->GetActiveDeck();
    Init(*deck, false, isShowLvl, true, false, false);
}

void MenuDeckCTRL::InitDontShowButtonInDetail(bool isOther) {
    profile* user = User();
    if (!user) {
        engine::Log::Warning("Deck strip: no profile to draw the active deck from");
        return;
    }
    const std::shared_ptr<Deck> deck = user->GetActiveDeck();
    // With isOther true it is still the profile's active deck that is drawn, but at the levels
    // stored in its slots.
    Init(*deck, isOther, false, false, false, false);
}

// ---- Morale -------------------------------------------------------------------------------------

void MenuDeckCTRL::SetMorale(const Deck& deck) {
    // Remains 0 when there is no unit table, and a failed lookup resets it to 0, so the labels are
    // written in every case.
    float morale = 0;
    if (const UnitDataCTRL* table = UnitDataCTRL::ins) {
        try {
            morale = table->GetMorale(deck.allDeck);
        } catch (const std::exception& e) {  // a deck unit the table does not know (another player's deck)
            engine::Log::Warning(std::string("Deck strip: no morale: ") + e.what());
            morale = 0;
        }
    }
    ShowMorale(morale);
}

void MenuDeckCTRL::SetMorale() {
    float morale = 0;
    if (const UnitDataCTRL* table = UnitDataCTRL::ins) {
        // Empty refs are left out, so the list can be shorter than the deck.
        std::vector<OldUnit*> cards;
        for (const engine::Ref<UnitCard>& card : _unitCard)
            if (UnitCard* c = card.get()) cards.push_back(c);
        try {
            morale = table->GetMorale(cards);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("Deck strip: no morale: ") + e.what());
            morale = 0;
        }
    }
    ShowMorale(morale);
}

void MenuDeckCTRL::ShowMorale(float morale) {
    // Both labels get the same number: the plain one inside the finished text, the localized one
    // as an argument of its entry.
    if (engine::ui::Label* label = txtMorale.get()) label->SetText(MoraleText(morale));
    if (engine::ui::LocalizeStringEvent* label = lse_Morale.get())
        label->SetEntry("UI", "MoraleArguments", {MoraleValue(morale)});
}

std::string MenuDeckCTRL::MoraleValue(float morale) {
    const double m = static_cast<double>(morale);
    // A morale of 3.5 gives "3.5", while 4 gives "4" and not "4.0". The test sees the unrounded
    // value, so 3.96 also takes the one-decimal path.
    return HasFraction(m) ? NumberFormat::N(m, 1) : Whole(m);
}

std::string MenuDeckCTRL::MoraleText(float morale) {
    return "<size=125%><sprite=0><size=100%> روحیه: <size=110%>" + MoraleValue(morale);
}

// ---- Tabs, hero ---------------------------------------------------------------------------------

void MenuDeckCTRL::SetDefult() {
    game::TabHandler* tabs = TabHandler.get();
    const profile* user = User();
    if (tabs && user) tabs->ChangeTab(user->activeDeckIndex);
}

void MenuDeckCTRL::SetCurrentHeroBackground() {
    if (const profile* user = User()) GetHeroSprite(user->selectHero);
}

void MenuDeckCTRL::GetHeroSprite(HeroType hero) {
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!loader || !imgBackgroundHero) return;
    // Holds only the image ref, so the callback does not need the strip to be alive; a null sprite
    // leaves the old background.
    loader->LoadSprite("UIHeroBack[Back" + EnumText::Name(hero) + "]", [image = imgBackgroundHero](engine::SpritePtr s) {
        if (engine::ui::Image* target = image.get(); target && s) target->SetSprite(s);
    });
}

void MenuDeckCTRL::ChangeNumDeck(int numDeck) {
    profile* user = User();
    // Asking for the deck that is already active sends no request.
    if (!user || numDeck == user->activeDeckIndex) return;
    // The strip may be destroyed while the request is under way, so the callback keeps a Ref and
    // checks it before drawing.
    user->DataChangeActiveDeck(numDeck, [self = engine::Ref<MenuDeckCTRL>(this)](bool ok) {
        MenuDeckCTRL* strip = self.get();
        if (!ok) {
            engine::Log::Debug("Deck strip: the deck switch was not accepted");
            return;
        }
        // Comes after the refusal branch, so a refused switch is logged even when the strip is
        // gone.
        if (!strip) return;
        // Fetches the active deck from the profile again instead of using numDeck, so the strip
        // shows what the profile holds by then. This Init also fills cardCtrl, when UiCtrl exists,
        // for the call below.
        strip->Init(true, true);
        if (CardCtrl* page = strip->cardCtrl.get()) page->CheckChangeIndexDeckInChangeDeck();
    });
}

void MenuDeckCTRL::SetNameHero() {
    engine::ui::Label* label = txtNameHero.get();
    if (!label) return;
    // The name is the Trainer's whatever hero the profile has selected; until the core data exists
    // the label keeps its text.
    if (DataController::instance && DataController::instance->CoreDataUi)
        label->SetText(DataController::instance->CoreDataUi->CoreHeroData.GetNameHero(HeroType::Trainer));
}

}  // namespace game
