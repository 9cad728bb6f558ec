#pragma once
// The change panel of the stickers tab: a display-only copy of the sticker waiting for a deck
// slot, with a cancel button.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace game {

class StickerCardController;
class StickerContentController;

class StickerChanger : public engine::Behaviour {
public:
    // Shows the sticker: the copy already held plays again when it is the same sticker, else a new
    // display-only copy of the card replaces it; then the panel shows.
    void Init(StickerCardController* card);
    // Hides the panel.
    void DeActive();
    // Plays the waiting sticker.
    void RunSticker();
    // Leaves the change (the tab's CancelChange).
    void Cancel();
    // Wires the buttons: the sticker's place plays it, the cancel button leaves the change.
    void Awake() override;

    engine::Ref<game::StickerCardController> StickerCardController;  // the waiting copy
    engine::Ref<engine::ui::RectTransform> Root;
    engine::Ref<game::StickerContentController> StickerContentController;
    engine::Ref<engine::ui::Button> btnRun;
    engine::Ref<engine::ui::Button> btnCancel;
};

}  // namespace game
