#pragma once
// A sticker card: holds one sticker view made from the catalogue, greys it out when the sticker is
// not owned, and plays it. Prize tiles show stickers on such a card.
#include "cards/StickerName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace game {

class StickerController;

class StickerCardController : public engine::Behaviour {
public:
    // Shows the sticker on the card, reusing the view when it already shows that sticker and
    // replacing it otherwise; its pictures are grey unless `isFind` (the sticker is owned). A
    // sticker the catalogue lacks leaves the card without a view (logged).
    void Init(bool isFind, game::StickerName name);
    // Plays the view's animation; `cantDeActive` keeps the view on screen once it has played.
    void Run();
    void Run(bool cantDeActive);
    // Whether a touch may open the sticker selector.
    void SetCanSelect(bool canSelect) { CanSelect = canSelect; }
    // Hides the card.
    void DeActive();

    engine::Ref<game::StickerController> stickerController;  // the view shown
    bool IsFind = false;
    bool CanSelect = true;
    bool CanClick = true;
};

}  // namespace game
