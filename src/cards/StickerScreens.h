#pragma once
// The stickers tab's declared rows: the sticker card (the tab's cards, the deck row and the
// copies in the selector and the change panel) and the tab's content, registered by name so the
// cards page places the tab and the every-screen test builds both.
#include "engine/Prefab.h"

namespace game {

class StickerScreens {
public:
    static constexpr const char* kStickerCard = "StickerCard";
    static constexpr const char* kStickerContent = "StickerContent";
    // The card's side and the tab's width, canvas units.
    static constexpr float kCard = 230;
    static constexpr float kWidth = 1040;

    // Registers both rows (an earlier one of the same name is replaced).
    static void Register();
    // The sticker card as a template to copy (registers the group when first asked for).
    static engine::Prefab CardRow();
    // The tab's content as a template to copy (the cards page places it).
    static engine::Prefab ContentRow();
};

}  // namespace game
