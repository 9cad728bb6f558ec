/*
 * Runs the pop-up for one tapped sticker. Select places and pops in the selector, makes or reuses
 * the copy of the card, plays both and notes whether the sticker is in the deck. The use button
 * relies on that note and passes the copy, not the tapped card, to the tab. Two fields differ only
 * in their first letter: the lower-case one is the tapped card, the upper-case one the copy.
 */
#include "cards/StickerSelectorController.h"

#include <algorithm>

#include "backend/profile.h"
#include "cards/StickerCardController.h"
#include "cards/StickerContentController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TweenTransform.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/Authorization.h"

namespace game {

void StickerSelectorController::Awake() {
    // The listeners hold a reference and look it up at each click, so a click after the selector
    // is gone does nothing.
    const engine::Ref<StickerSelectorController> self(this);
    auto wire = [self](engine::ui::Button* button, void (StickerSelectorController::*handler)()) {
        if (button)
            button->onClick.AddListener([self, handler] {
                if (StickerSelectorController* s = self.get()) (s->*handler)();
            });
    };
    wire(btnBack.get(), &StickerSelectorController::OnClick);
    // The field holds the button's image, for swapping its sprite, so the button itself is fetched
    // from the same object.
    wire(SelectButton ? SelectButton->gameObject()->GetComponent<engine::ui::Button>() : nullptr,
         &StickerSelectorController::OnClick_Change);
    if (engine::ui::Button* close = btnClose.get())
        close->onClick.AddListener([self] {
            if (StickerSelectorController* s = self.get())
                if (game::StickerContentController* tab = s->StickerContentController.get()) tab->CancelSelect();
        });
}

void StickerSelectorController::Select(game::StickerCardController* card) {
    if (!card) return;
    stickerCardController = card;
    engine::Transform& t = transform();
    // The card has another parent, so its world position is copied first and the offset applied in
    // local units: a local y of -300 becomes -345.
    t.SetPosition(card->transform().position());
    const engine::Vector3 at = t.localPosition();
    t.SetLocalPosition({at.x, at.y - kBelow, 0});
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // A pop-in still running from an earlier tap is stopped first, or both would write the scale.
    engine::Tweens::Kill(t);
    t.SetLocalScale({0, 0, 0});
    engine::DOScale(t, 1.0f, Duration).SetEase(Ease);

    const StickerName sticker = card->Sticker();
    // A copy showing the same sticker is kept. Otherwise it is destroyed and the reference
    // cleared, which makes the next block build a new one.
    if (game::StickerCardController* copy = StickerCardController.get(); copy && copy->Sticker() != sticker) {
        gameObject()->scene()->Destroy(copy->gameObject());
        StickerCardController = nullptr;
    }
    if (!StickerCardController) {
        engine::ui::RectTransform* root = Root.get();
        engine::GameObject* made = engine::Instantiate(*card->gameObject(), root ? &root->transform() : &t);
        StickerCardController = made ? made->GetComponent<game::StickerCardController>() : nullptr;
        if (made) StickerCardController::CentreCopy(*made);
    }
    if (game::StickerCardController* copy = StickerCardController.get()) copy->IsSelected = true;
    // Comes after the copy is ready, so that the card and its copy start together.
    OnClick();

    const profile* user = Authorization::Instance ? &Authorization::Instance->user : nullptr;
    // Worked out anew at each opening, since the deck may have changed; without a player it is
    // false and the button turns orange.
    hasInDeck = user && std::find(user->DeckSticker.begin(), user->DeckSticker.end(), sticker) != user->DeckSticker.end();
    if (engine::ui::Image* button = SelectButton.get()) {
        const engine::SpritePtr& look = hasInDeck ? spriteGray : spriteOrange;
        if (button->sprite() != look) button->SetSprite(look);
    }
}

void StickerSelectorController::DeActive() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void StickerSelectorController::OnClick() {
    if (game::StickerCardController* card = stickerCardController.get()) card->Run();
    if (game::StickerCardController* copy = StickerCardController.get()) copy->Run();
}

void StickerSelectorController::OnClick_Change() {
    // Uses the answer from the last Select, matching the grey look of the button.
    if (hasInDeck) return;
    game::StickerContentController* tab = StickerContentController.get();
    game::StickerCardController* copy = StickerCardController.get();
    if (tab && copy) tab->Change(copy);
}

void StickerSelectorController::OnClick_CancelChange() {
    if (game::StickerContentController* tab = StickerContentController.get()) tab->CancelChange();
}

}  // namespace game
