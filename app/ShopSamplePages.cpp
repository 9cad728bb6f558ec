/*
 * Opens the shop page of the menu, waits until it has been laid out, and then runs one action on
 * it: scrolling to a section, opening a product's detail popup or raising a message. Shop and
 * Detail wrap that wait, so most pages are a single call with a section name or a product. The
 * action is run on UiCtrl::ins and its shopCtrl as they stand after the wait, and is dropped if
 * either is missing. BuildPackRows needs no shop and lays out its tiles on a canvas of its own.
 */
#include "ShopSamplePages.h"

#include <string>

#include "MainMenuSamplePages.h"
#include "SampleLayout.h"
#include "backend/profile.h"
#include "data/UnitDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/Authorization.h"
#include "shell/DownBtns.h"
#include "shell/MsgCTRL.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/DetailOffer.h"
#include "shop/NodeItemShop.h"
#include "shop/ShopCtrl.h"
#include "shop/ShopItem.h"
#include "shop/ShopTemplates.h"

namespace game {
namespace {

using namespace engine;

// Once the shop page has been shown and laid out (the page stack shows it at the end of a frame),
// runs `then`.
void WhenShopShown(Scene& scene, std::function<void(ShopCtrl&)> then, int frames = 2) {
    // Each callback posts the next with `frames` one lower: from 2 it goes to 1, then to 0, and
    // the third callback runs `then`. The lambda is `mutable` so that `then` can be moved along
    // the chain.
    scene.PostEndOfFrame([&scene, then = std::move(then), frames]() mutable {
        if (frames > 0) return WhenShopShown(scene, std::move(then), frames - 1);
        if (UiCtrl::ins && UiCtrl::ins->shopCtrl) then(*UiCtrl::ins->shopCtrl);
    });
}

// The client's own text table, as at start-up.
void Texts(Scene& scene) {
    if (!OrvexMultiLanguage::INS) scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
}

void Shop(Scene& scene, std::function<void(ShopCtrl&)> then) {
    // The text table is added after the menu, because Texts creates one only if the menu has not
    // already done so. An empty `then` is allowed and leaves the plain shop page.
    UiCtrl* hub = MainMenuSamplePages::BuildMenu(scene, DownBtns::kShop);
    Texts(scene);
    if (!hub || !then) return;
    WhenShopShown(scene, std::move(then));
}

// The shop with the detail popup of one of its products open.
void Detail(Scene& scene, ShopSKU sku) {
    // `sku` is captured by value, as the action runs some frames after Detail has returned. A
    // product the shop does not find opens no popup.
    Shop(scene, [sku](ShopCtrl& shop) {
        const ShopItem* item = shop.GetShopItem(sku);
        if (item && UiCtrl::ins && UiCtrl::ins->DetailOffer) UiCtrl::ins->DetailOffer->Init(*item);
    });
}

}  // namespace

void ShopSamplePages::BuildDetailCoin(Scene& scene) { Detail(scene, ShopSKU::coin2); }
void ShopSamplePages::BuildDetailOffer3(Scene& scene) { Detail(scene, ShopSKU::Offer3); }
void ShopSamplePages::BuildDetailLegendary3(Scene& scene) { Detail(scene, ShopSKU::Legendary3); }
void ShopSamplePages::BuildDetailGem(Scene& scene) { Detail(scene, ShopSKU::gem3); }
void ShopSamplePages::BuildDetailCrystal(Scene& scene) { Detail(scene, ShopSKU::Crystal2); }
void ShopSamplePages::BuildDetailLegendary1(Scene& scene) { Detail(scene, ShopSKU::Legendary1); }
void ShopSamplePages::BuildDetailLegendary2(Scene& scene) { Detail(scene, ShopSKU::Legendary2); }

void ShopSamplePages::BuildPacks(Scene& scene) {
    // SnapItem takes the name of a section, here the legendary packs.
    Shop(scene, [](ShopCtrl& shop) { shop.SnapItem("Legendary"); });
}

void ShopSamplePages::BuildCoins(Scene& scene) {
    Shop(scene, [](ShopCtrl& shop) { shop.SnapItem("coin"); });
}

void ShopSamplePages::BuildNotEnough(Scene& scene) {
    Shop(scene, [](ShopCtrl& shop) {
        shop.SnapItem("coin");
        // The wallet is cut to 40 gems before the click, so that the coin5 pack is beyond the
        // player's means when Click looks at it.
        if (Authorization::Instance) Authorization::Instance->user.gem = 40;
        ShopItem pack(ShopSKU::coin5);
        pack.Init();
        pack.Click();
    });
}

void ShopSamplePages::BuildFailed(Scene& scene) {
    Shop(scene, [](ShopCtrl& shop) {
        shop.SnapItem("Crystal");
        // The failure message is raised directly with the shop's own texts; no purchase is
        // attempted.
        if (MsgCTRL::ins) MsgCTRL::ins->Init(ShopCtrl::kFailTitle, ShopCtrl::kFailText);
    });
}

void ShopSamplePages::BuildPackRows(Scene& scene) {
    // There is no menu behind this page, so it selects the locale and creates the text and unit
    // tables that the menu pages get from their set-up.
    ui::Localization::SelectLocale("fa");
    Texts(scene);
    scene.CreateObject("UnitDataCTRL")->AddComponent<UnitDataCTRL>()->LoadShippedAssets();
    ui::Canvas* canvas = ui::UiFactory::CreateCanvas("CanvasPack");
    ui::RectTransform* root = canvas->rectTransform();
    root->gameObject()->AddComponent<ui::Image>()->SetColor({0.1f, 0.12f, 0.18f, 1});
    ui::RectTransform* row = SampleLayout::TileRow("Row", root, 0, 320, 24);
    // Each call adds one new tile at the end of the row, so the calls below give the order from
    // left to right.
    auto make = [row]() { return ShopTemplates::PackItem().Instantiate(&row->transform())->GetComponent<NodeItemShop>(); };
    make()->Init(PrizeType::coin, "Offer_Name_Item_Coin", 1500);
    make()->Init(PrizeType::gem, "Offer_Name_Item_Gem", 40);
    // The last argument decides what a card tile stands for: a rarity here, a particular unit in
    // the tile after it.
    make()->Init(PrizeType::card, "Offer_Name_Item_Epic", 12, Rarity::epic);
    // This tile is kept in a variable because its flip is completed below. The flip has two
    // halves, hence two Complete calls: the second finds the upward half that follows the first. A
    // tile without a Card skips the loop.
    NodeItemShop* unit = make();
    unit->Init(PrizeType::card, "Offer_Name_Item_Legandery", 1, UnitName::Piestess);
    // The flip, played to its end: down to nothing, then up with the unit's picture.
    for (int i = 0; i < 2 && unit->Card; ++i) Tweens::Complete(TweenTarget(unit->Card->transform()));
}

}  // namespace game
