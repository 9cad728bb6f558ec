#pragma once
// An offer pack popup: the starter pack (the hub's OfferStarter) or a card offer (OfferDaryad)
// with its discount, price, listed value, contents, countdown and the art of the offer's unit.
// The close button shows after a short wait; an info hint pulses until the popup hides.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Decimal.h"
#include "data/Rarity.h"
#include "data/UnitName.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "shell/Page.h"
#include "shop/ShopData.h"
#include "shop/ShopItem.h"
#include "shop/ShopSKU.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class ClockController;
class Exterdata;
class NodeItemShop;
class OfferData;

class PackOfferController : public Page {
public:
    static constexpr float kCloseWait = 3.0f;
    static constexpr float kInfoPeriod = 4.0f;

    // Opens the starter-pack popup: the product of `sku` with its price, discount, listed value
    // and rows.
    void Init() override;
    // Opens the popup for that offer: discount, listed value, price, rows, the info hint, and with
    // a unit among its prizes the title art, the banner background, the name and the countdown.
    void Init(std::shared_ptr<OfferData> data);
    // The click sound, then the unit hint of the offer's unit.
    void ClickOnInfo();
    // Buys the shown offer through the shop and closes the popup.
    void Click();
    // Hides the popup and its sub-panel.
    void DeActive();

    // ---- Steps ----------------------------------------------------------------------------------
    // The next content row, made from the template when none is left.
    NodeItemShop* GetItem();
    void SetPrice();
    void SetPriceOffer();
    void SetTotalAmount(int32_t total);
    // (total - price) / total x 100 as a whole number, halves to even; 0 when total is not above 0.
    static Decimal CulcDiscountFromPrice(int32_t total, int32_t price);
    void InitItem();
    void InitItemOffer();
    static std::string GetNamePackRarity(Rarity rarity);
    // The first prize of the offer's bundle naming a unit; None when there is none.
    UnitName GetUnitOffer() const;
    void InitInfo();
    void SetCloseButton();
    void SetTitkeBack(const std::string& address);
    void SetBack(const std::string& address);
    void SetName(UnitName unit);
    // " ت" for Rial, " <sprite=2>" for Gem, " <sprite=1>" for Coin, else nothing.
    static std::string Suffix(game::Currency currency);

    void OnEnable() override;
    void OnDisable() override;

    ShopSKU sku = ShopSKU::None;
    game::ShopItem ShopItem;
    game::ShopData ShopData;
    std::shared_ptr<game::OfferData> OfferData;

    engine::Prefab nodeItemShop;
    std::vector<engine::Ref<NodeItemShop>> itemCollection;
    engine::Ref<engine::GameObject> parentItem;
    int32_t index = 0;

    engine::Ref<engine::ui::Label> txtPrize;
    engine::Ref<engine::ui::Label> txtDiscount;
    engine::Ref<engine::ui::Label> txtTotalAmount;
    engine::Ref<engine::ui::Label> txtNameOffer;
    engine::Ref<engine::ui::Image> backBaner;
    engine::Ref<engine::ui::Image> imgTitleOffer;
    engine::Ref<engine::Animator> info;
    engine::Ref<engine::ui::Button> btnClose;
    engine::Ref<engine::GameObject> Popup;
    engine::Ref<game::ClockController> ClockController;
    engine::Coroutine infoAnim{};

private:
    // Rows from a bundle: coins, gems, (crystals), cards by rarity, (new cards by unit), unit
    // prizes. False when an entry is unreadable, which ends the filling there.
    bool FillRows(const Exterdata& bundle, bool offerForm);
    void HideUnusedRows();
    engine::Routine InfoLoop();
    engine::Routine CloseLoop();
    void ResetTimed();
    // Starts the close button's wait, the info hint and the countdown asked for by the last
    // opening, once the popup is shown (routines run only on shown objects).
    void StartShown();
    bool wantClose_ = false;
    bool wantInfo_ = false;
    int32_t countdownEnd_ = 0;
    engine::Coroutine closeWait_{};
    void LoadPicture(const std::string& address, engine::Ref<engine::ui::Image> target);
};

}  // namespace game
