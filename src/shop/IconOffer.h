#pragma once
// A menu icon of one offer: its discount and its countdown; hidden while the offer is bought,
// ended or inactive. The starter icon shows the starter pack's discount.
#include <cstdint>
#include <memory>

#include "data/Decimal.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "shop/ShopData.h"
#include "shop/ShopSKU.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ClockController;
class OfferData;

class IconOffer : public engine::Behaviour {
public:
    // Keeps the offer, then Init().
    void Init(std::shared_ptr<game::OfferData> offer);
    // Shown, with its discount, while the offer is not bought, not ended and active; the countdown
    // to its end starts when the icon becomes visible. Otherwise hidden.
    void Init();
    // The offer's discount on the label.
    void SetOff();
    // "{0}%" with the value taken to a whole number (halves to even).
    void SetTextOff(const Decimal& value);
    // (total - price) / total x 100 taken to a whole number, halves to even; 0 when the total is
    // not above 0.
    static Decimal CulcDiscountFromPrice(int32_t total, int32_t price);
    // The icon's background picture.
    void SetBack(engine::SpritePtr picture);
    // The touch: the offer's popup; the starter icon first reads the "Starter" element of
    // "RemoteOffer" into ShopItem, then opens the starter popup.
    void Click();
    // Stops the countdown and hides the icon and, when shown, pageOffer.
    void DeActive();
    // Asks the screen hub to redraw the offers of the menu and the shop.
    void OffOffer();

    std::shared_ptr<game::OfferData> OfferData;
    ShopSKU sku = ShopSKU::None;
    engine::Ref<engine::ui::Image> back;
    engine::Ref<engine::ui::Label> txtOff;
    engine::Ref<game::ClockController> ClockController;
    // The starter pack's entry, read when the starter icon is touched.
    game::ShopData ShopItem;
    // A popup hidden together with the icon.
    engine::Ref<engine::GameObject> pageOffer;
};

}  // namespace game
