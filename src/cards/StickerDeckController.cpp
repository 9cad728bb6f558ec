/*
 * Fills the deck row from the profile: card i shows deck sticker i. Cards are made on demand and
 * kept, so a later Init redraws the same ones, and the status call then reaches every card still
 * alive.
 */
#include "cards/StickerDeckController.h"

#include "backend/profile.h"
#include "cards/StickerCardController.h"
#include "cards/StickerContentController.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/Authorization.h"

namespace game {

void StickerDeckController::Init() {
    if (!Authorization::Instance) return;
    const auto& deck = Authorization::Instance->user.DeckSticker;
    engine::ui::RectTransform* root = Root.get();
    for (size_t i = 0; i < deck.size(); ++i) {
        // With two cards held and i = 2, one card is made; with three held, none. A template that
        // yields no card ends the drawing.
        while (stickerCardController.size() < i + 1) {
            engine::GameObject* made = deckCard.Instantiate(root ? &root->transform() : &transform());
            StickerCardController* card = made ? made->GetComponent<StickerCardController>() : nullptr;
            if (!card) return;
            if (game::StickerContentController* tab = StickerContentController.get())
                card->NodeStickerData = tab->NodeStickerData;
            stickerCardController.emplace_back(card);
        }
        StickerCardController* card = stickerCardController[i].get();
        if (!card) continue;
        card->Init(true, deck[i]);
        // Gives the card its tab, then bars it from opening the selector.
        card->SetDefult(StickerContentController.get());
        card->SetCanSelect(false);
    }
}

void StickerDeckController::SetStatusChange(bool isChange) {
    for (const engine::Ref<StickerCardController>& card : stickerCardController)
        if (card) card->SetIsChange(isChange);
}

}  // namespace game
