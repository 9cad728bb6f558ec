/*
 * Shows the sticker that waits for a deck slot as a copy of its card, of which the panel holds one
 * at a time. Init reuses or replaces that copy, and the buttons replay it or hand the cancel to
 * the tab, which closes the panel through DeActive.
 */
#include "cards/StickerChanger.h"

#include "cards/StickerCardController.h"
#include "cards/StickerContentController.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

void StickerChanger::Awake() {
    // The listeners check this Ref, so a click after the panel is destroyed is ignored.
    const engine::Ref<StickerChanger> self(this);
    if (engine::ui::Button* run = btnRun.get())
        run->onClick.AddListener([self] {
            if (StickerChanger* s = self.get()) s->RunSticker();
        });
    if (engine::ui::Button* cancel = btnCancel.get())
        cancel->onClick.AddListener([self] {
            if (StickerChanger* s = self.get()) s->Cancel();
        });
}

void StickerChanger::Init(game::StickerCardController* card) {
    if (!card) return;
    game::StickerCardController* copy = StickerCardController.get();
    if (copy && copy->Sticker() == card->Sticker()) {
        copy->Run();
    } else {
        if (copy) gameObject()->scene()->Destroy(copy->gameObject());
        engine::ui::RectTransform* root = Root.get();
        engine::GameObject* made = engine::Instantiate(*card->gameObject(), root ? &root->transform() : &transform());
        copy = made ? made->GetComponent<game::StickerCardController>() : nullptr;
        // Stored even when null, so the field does not keep the copy destroyed above.
        StickerCardController = copy;
        if (copy) {
            // Before `::` the name means the class, although a field shares it.
            StickerCardController::CentreCopy(*made);
            // The copy must not react like the card it came from, so its button goes before it
            // plays.
            copy->RemoveButton();
            copy->Run();
        }
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void StickerChanger::DeActive() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void StickerChanger::RunSticker() {
    if (game::StickerCardController* copy = StickerCardController.get()) copy->Run();
}

void StickerChanger::Cancel() {
    if (game::StickerContentController* tab = StickerContentController.get()) tab->CancelChange();
}

}  // namespace game
