/*
 * Shows one currency amount, with colour and icon chosen by the prize type. The count and the line
 * itself appear at once; the icon follows when its request completes, and request_ holds that
 * request so a later init can replace it.
 */
#include "shop/ItemDetailChest.h"

#include "engine/GameObject.h"
#include "engine/PictureLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

std::string ItemDetailChest::IconAddress(PrizeType type) {
    switch (type) {
    case PrizeType::coin:
        return "Chest[Coin]";
    case PrizeType::gem:
        return "Chest[Gem]";
    case PrizeType::Crystal:
        return "Chest[Crystal]";
    default:
        return std::string();
    }
}

void ItemDetailChest::init(const Prize& prize) {
    if (txtCount) txtCount->SetText(std::to_string(prize.Count()));
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    const PrizeType type = prize.Type();
    const std::string address = IconAddress(type);
    // Other kinds stop here, with their count shown but colour and icon untouched.
    if (address.empty()) return;
    if (txtCount)
        txtCount->SetColor(type == PrizeType::coin ? colorCoin : type == PrizeType::gem ? colorGem : colorCristal);
    engine::ui::Image* image = icon.get();
    engine::PictureLoader* loader = engine::PictureLoader::Current();
    if (!image || !loader) return;
    // Drops the earlier request so its picture cannot land on the new line.
    if (request_) loader->Cancel(request_);
    request_ = loader->LoadSprite(address, [self = engine::Ref<ItemDetailChest>(this)](engine::SpritePtr sprite) {
        // The line or its icon may have been destroyed while loading, so both are looked up again
        // before use.
        ItemDetailChest* line = self.get();
        engine::ui::Image* target = line ? line->icon.get() : nullptr;
        if (!target) return;
        line->request_ = 0;
        target->SetSprite(std::move(sprite));
        if (!target->gameObject()->activeSelf()) target->gameObject()->SetActive(true);
    });
}

}  // namespace game
