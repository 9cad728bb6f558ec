#pragma once
// The product detail popup a shop tile opens: the pack's name and its price on the buy button.
#include "engine/Object.h"
#include "shell/Page.h"
#include "shop/ShopItem.h"

namespace engine::ui {
class Label;
}

namespace game {

class DetailOffer : public Page {
public:
    using Page::Init;
    // Shows the popup for a copy of the product: the title "NamePack" + Sku (or the text of
    // "Not_Found_NameUnit" when that is empty) and the price with its currency suffix.
    void Init(const game::ShopItem& item);

    game::ShopItem shopItem;
    engine::Ref<engine::ui::Label> textTitle;
    engine::Ref<engine::ui::Label> txtBuyButton;
};

}  // namespace game
