#pragma once
// The small selector that pops up below a tapped owned sticker: a copy of the card and the use
// button, grey (doing nothing) when the sticker is already in the deck, orange otherwise.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game {

class StickerCardController;
class StickerContentController;

class StickerSelectorController : public engine::Behaviour {
public:
    // Local units the selector sits below the tapped card.
    static constexpr float kBelow = 45;

    // Opens on the card: placed below it, popped in, one copy of the card kept inside (replaced
    // when it shows another sticker), both played, the use button's look from the deck.
    void Select(StickerCardController* card);
    // Hides the selector.
    void DeActive();
    // Plays the tapped card and the copy.
    void OnClick();
    // The use button: starts the change with the copy unless the sticker is already in the deck.
    void OnClick_Change();
    void OnClick_CancelChange();

    // Wires the buttons: the background plays, the use button changes, the close button cancels.
    void Awake() override;

    engine::Ref<game::StickerCardController> stickerCardController;  // the tapped card
    engine::Ref<game::StickerCardController> StickerCardController;  // the copy shown inside
    engine::Ref<engine::ui::RectTransform> Root;
    engine::Ref<engine::ui::Image> SelectButton;
    engine::SpritePtr spriteGray;
    engine::SpritePtr spriteOrange;
    bool hasInDeck = false;
    engine::Ease Ease = engine::Ease::OutBack;
    float Duration = 0.25f;
    engine::Ref<game::StickerContentController> StickerContentController;
    engine::Ref<engine::ui::Button> btnBack;   // the selector's background
    engine::Ref<engine::ui::Button> btnClose;  // closes the selector (the tab's CancelSelect)
};

}  // namespace game
