#pragma once
// A sticker card: holds one sticker view made from the catalogue, greys it out when the sticker is
// not owned, plays it, and routes touches to the stickers tab (the selector, a deck change, the
// lock notice). Prize tiles and offers show stickers on such a card without a tab.
#include <cstdint>
#include <memory>

#include "cards/StickerName.h"
#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "engine/Object.h"

namespace game {

class NodeStickerData;
class StickerContentController;
class StickerController;

class StickerCardController : public engine::Behaviour {
public:
    // A copy of a grid card (the selector's, the change panel's) sits in the middle of its holder.
    static void CentreCopy(engine::GameObject& copy);
    // Shows the sticker on the card, reusing the view when it already shows that sticker and
    // replacing it otherwise; every picture under the view (hidden ones too) is grey unless
    // `isFind` (the sticker is owned). A sticker the catalogue lacks leaves the card without a
    // view (logged once per drawing); its touches then play nothing.
    void Init(bool isFind, game::StickerName name);
    // Plays the view's animation; `cantDeActive` keeps the view on screen once it has played.
    void Run();
    void Run(bool cantDeActive);
    // Whether a touch may open the sticker selector.
    void SetCanSelect(bool canSelect) { CanSelect = canSelect; }
    // Whether the card is a deck slot waiting for the chosen sticker.
    void SetIsChange(bool isChange) { IsChangeDeck = isChange; }
    // Removes the card's button: the card becomes display-only.
    void RemoveButton();
    // Hides the card.
    void DeActive();
    // A touch: ignored unless CanClick; a waiting deck slot takes the chosen sticker; a sticker
    // not owned shows its lock notice and plays; an owned selectable card opens the selector;
    // otherwise the sticker plays.
    void OnClick();
    // The tab that receives the card's touches.
    void SetDefult(StickerContentController* tab);
    // The sticker last drawn (also when the catalogue had no view of it).
    game::StickerName Sticker() const;

    void Awake() override;

    engine::Ref<game::StickerController> stickerController;  // the view shown
    engine::Ref<game::StickerContentController> StickerContentController;
    std::shared_ptr<game::NodeStickerData> NodeStickerData;  // taken from the data hub on first use
    engine::MaterialPtr grayScale = engine::Material::Greyscale();
    bool IsFind = false;
    bool IsSelected = false;
    bool CanSelect = true;
    bool IsChangeDeck = false;
    bool CanClick = true;

private:
    void SetMaterial();
    game::StickerName sticker_ = game::StickerName::None;
    uint64_t clickListener_ = 0;  // this card's listener on its button
};

}  // namespace game
