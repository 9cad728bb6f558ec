#include "cards/MenuDeckCTRL.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "backend/profile.h"
#include "cards/UnitCard.h"
#include "shell/Authorization.h"
#include "data/NumberFormat.h"
#include "data/UnitDataCTRL.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"

namespace game {

std::string MenuDeckCTRL::MoraleText(float morale) {
    const std::string prefix = "<size=125%><sprite=0><size=100%> روحیه: <size=110%>";
    const double m = static_cast<double>(morale);
    if (m != std::trunc(m)) return prefix + NumberFormat::N(m, 1);
    char whole[32];  // a whole morale prints as a plain number, without separators
    std::snprintf(whole, sizeof whole, "%.0f", m);
    return prefix + whole;
}

void MenuDeckCTRL::Init(const Deck& deck, bool isOther, bool isShowLvl, bool isShowCountCard, bool /*CanShowNextLvl*/,
                        bool /*canShowButtonInDetailCard*/) {
    for (size_t i = 0; i < deck.allDeck.size() && i < _unitCard.size(); ++i) {
        UnitCard* card = _unitCard[i].get();
        if (!card) continue;
        const DeckNode& slot = deck.allDeck[i];
        if (isOther) {
            card->Init(slot._unit, slot.lvl, false, true, isShowCountCard, isShowLvl);
        } else {
            card->Init(slot._unit, false, false, false, true, isShowCountCard, isShowLvl);
            card->SetArrowBooster();
        }
    }
    if (!txtMorale) return;
    float morale = 0;
    if (const UnitDataCTRL* table = UnitDataCTRL::ins) {
        try {
            if (isOther) {
                morale = table->GetMorale(deck.allDeck);
            } else {
                for (size_t i = 0; i < deck.allDeck.size() && i < _unitCard.size(); ++i)
                    if (const UnitCard* card = _unitCard[i].get()) morale += table->GetMorale(card->UnitName, card->CardLvl);
            }
        } catch (const std::exception& e) {  // a deck unit the table does not know (another player's deck)
            engine::Log::Warning(std::string("Deck strip: no morale: ") + e.what());
            morale = 0;
        }
    }
    txtMorale->SetText(MoraleText(morale));
}

void MenuDeckCTRL::InitDontShowButtonInDetail(bool isOther) {
    if (!Authorization::Instance) {
        engine::Log::Warning("Deck strip: no profile to draw the active deck from");
        return;
    }
    const std::shared_ptr<Deck> deck = Authorization::Instance->user.GetActiveDeck();
    if (!deck) {
        engine::Log::Warning("Deck strip: the profile has no active deck");
        return;
    }
    Init(*deck, isOther, false, false, false, false);
}

}  // namespace game
