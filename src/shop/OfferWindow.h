#pragma once
// The offer banner area of the shop page: one banner (a shop tile) per card offer, in the offers'
// order, with the picture of the offer's unit.
#include <map>
#include <vector>

#include "data/UnitName.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"

namespace engine::ui {
class VerticalLayoutGroup;
}

namespace game {

class ItemShop;

class OfferWindow : public engine::Behaviour {
public:
    // With the area's layout paused, fills banner i with the i-th card offer (made from the
    // template when missing; a bought, ended or inactive offer hides its banner) and gives it the
    // picture of the offer's unit (an offer without a unit keeps the banner's picture). Banners
    // past the offers are hidden.
    void Init();

    engine::Prefab item;
    std::vector<engine::Ref<ItemShop>> itemCollection;
    std::map<UnitName, engine::SpritePtr> spriteOfferCollection;
    engine::Ref<engine::ui::VerticalLayoutGroup> verticalLayoutGroup;
};

}  // namespace game
