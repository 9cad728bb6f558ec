/*
 * Keeps a card's view, its colours and its touches in step with one sticker. Init records the
 * sticker and its ownership, makes or replaces the view when needed and recolours it. OnClick then
 * goes by the flags that Init and the setters left, and either passes the card to its tab or plays
 * the view. Cards get copied with their fields and listeners, so Awake has to rewire the button.
 */
#include "cards/StickerCardController.h"

#include "cards/NodeStickerData.h"
#include "cards/StickerContentController.h"
#include "cards/StickerController.h"
#include "data/DataController.h"
#include "data/EnumText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void StickerCardController::Awake() {
    // A copied card brings the original's listener along (with its id): the copy drops it and
    // answers its own touches.
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
        if (clickListener_) button->onClick.RemoveListener(clickListener_);
        // The listener holds a Ref and checks it on each touch, so a touch that comes after the
        // card is gone does nothing.
        clickListener_ = button->onClick.AddListener([self = engine::Ref<StickerCardController>(this)] {
            if (StickerCardController* card = self.get()) card->OnClick();
        });
    }
}

void StickerCardController::Init(bool isFind, game::StickerName name) {
    // A catalogue already set is kept; if the data hub is not there yet, the next Init tries
    // again.
    if (!NodeStickerData && DataController::instance) NodeStickerData = DataController::instance->StickerData;
    IsFind = isFind;
    sticker_ = name;
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    StickerController* view = stickerController.get();
    // The reference is cleared along with the old view, so a failed build below cannot leave the
    // card pointing at a destroyed object.
    if (view && view->StickerName != name) {
        gameObject()->scene()->Destroy(view->gameObject());
        stickerController = nullptr;
        view = nullptr;
    }
    if (!view) {
        const engine::Prefab* prefab = NodeStickerData ? NodeStickerData->GetSticker(name) : nullptr;
        engine::GameObject* made = prefab ? prefab->Instantiate(&transform()) : nullptr;
        view = made ? made->GetComponent<StickerController>() : nullptr;
        if (!view) {
            engine::Log::Error("StickerCardController: the sticker catalogue has no view of " + EnumText::Name(name));
            // An object without the view component would otherwise stay under the card as a stray
            // child.
            if (made) gameObject()->scene()->Destroy(made);
            return;
        }
        stickerController = view;
    }
    // Runs for a reused view too, since the sticker may have become owned since the last drawing.
    view->Init(false);
    SetMaterial();
}

void StickerCardController::SetMaterial() {
    StickerController* view = stickerController.get();
    if (!view) return;
    // An owned sticker shows in its own colours, one not owned in grey.
    for (engine::ui::Image* image : view->gameObject()->GetComponentsInChildren<engine::ui::Image>(true)) {
        if (IsFind)
            image->SetMaterial(nullptr);
        else if (image->material() != grayScale)
            image->SetMaterial(grayScale);
    }
}

void StickerCardController::Run() {
    if (StickerController* view = stickerController.get()) view->Run(false);
}

void StickerCardController::Run(bool cantDeActive) {
    if (StickerController* view = stickerController.get()) {
        view->Run(false);
        // Written after Run, so nothing Run does to the flag can undo the caller's choice.
        view->CantDeActive = cantDeActive;
    }
}

void StickerCardController::RemoveButton() {
    if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
        // The listeners go first, so that a click before the button is really gone finds nothing
        // to call.
        button->onClick.RemoveAllListeners();
        gameObject()->scene()->Destroy(button);
    }
}

void StickerCardController::DeActive() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void StickerCardController::OnClick() {
    if (!CanClick) return;
    // Tested before ownership and the view, so a waiting deck slot answers even when it has no
    // view.
    if (IsChangeDeck) {
        if (game::StickerContentController* tab = StickerContentController.get()) tab->ChangeDeck(this);
        return;
    }
    // A card without a view (a sticker the catalogue lacks) has nothing to play or offer.
    StickerController* view = stickerController.get();
    if (!view) return;
    if (!IsFind) {
        view->ShowMsgLock();
        Run();
        return;
    }
    // A selected card falls through and plays. A card without a tab does nothing here while
    // CanSelect is true, so a display card that should play on touch needs it off.
    if (!IsSelected && CanSelect) {
        if (game::StickerContentController* tab = StickerContentController.get()) tab->SelectSticker(this);
        return;
    }
    Run();
}

void StickerCardController::SetDefult(game::StickerContentController* tab) { StickerContentController = tab; }

void StickerCardController::CentreCopy(engine::GameObject& copy) {
    if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(&copy)) {
        // Anchors and pivot are centred first, because the anchored position is measured from
        // them; only then does (0, 0) mean the middle of the holder.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    } else {
        copy.transform().SetLocalPosition({0, 0, 0});
    }
}

game::StickerName StickerCardController::Sticker() const { return sticker_; }

}  // namespace game
