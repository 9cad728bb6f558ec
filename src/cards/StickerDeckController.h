#pragma once
// The sticker deck row of the stickers tab: one owned card per deck sticker of the profile. A deck
// card never opens the selector; outside a change a tap only plays it, during a change it is a
// target for the waiting sticker.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

class StickerCardController;
class StickerContentController;

class StickerDeckController : public engine::Behaviour {
public:
    // Draws the row from the profile's deck stickers, making cards under Root as needed.
    void Init();
    // Every deck card's IsChangeDeck.
    void SetStatusChange(bool isChange);

    std::vector<engine::Ref<StickerCardController>> stickerCardController;
    engine::Prefab deckCard;  // the deck card template
    engine::Ref<engine::ui::RectTransform> Root;
    engine::Ref<game::StickerContentController> StickerContentController;
};

}  // namespace game
