/*
 * Opens an offer popup over the main menu for three sample pages that differ only in the action
 * they pass to Menu. Menu builds the menu first and runs the action two end-of-frame callbacks
 * later, on UiCtrl::ins as it stands by then. If the hub is missing at either point, the page
 * stays without a popup.
 */
#include "OfferSamplePages.h"

#include <functional>
#include <memory>

#include "MainMenuSamplePages.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "shell/DownBtns.h"
#include "shell/OrvexMultiLanguage.h"
#include "shell/UiCtrl.h"
#include "shell/UnixTimeCtrl.h"
#include "shop/OfferData.h"
#include "shop/PackOfferController.h"

namespace game {
namespace {

using namespace engine;

// The main menu with its texts; `then` runs once the menu has been shown.
void Menu(Scene& scene, std::function<void(UiCtrl&)> then) {
    UiCtrl* hub = MainMenuSamplePages::BuildMenu(scene, DownBtns::kMain);
    if (!OrvexMultiLanguage::INS) scene.CreateObject("OrvexMultiLanguage")->AddComponent<OrvexMultiLanguage>();
    if (!hub) return;
    // The outer callback posts a second one, so `then` waits through two end-of-frame turns. The
    // lambda is `mutable` because it moves `then` on into the inner one.
    scene.PostEndOfFrame([&scene, then = std::move(then)]() mutable {
        scene.PostEndOfFrame([then = std::move(then)] {
            if (UiCtrl::ins) then(*UiCtrl::ins);
        });
    });
}

// An epic-card offer for gems: coins, rare cards and a new Hex card, ending in five hours.
std::shared_ptr<OfferData> SampleOffer() {
    auto offer = std::make_shared<OfferData>();
    offer->Name = "Epic";
    offer->Type = TypeOffer::Card;
    offer->IsActive = true;
    offer->Currency = Currency::Gem;
    offer->Sku = ShopSKU::Epic1;
    offer->Price = 180;
    offer->TotalAmount = 600;
    // 5 * 3600 + 12 * 60 is 18720 seconds from now; with no UnixTimeCtrl the base is 0 and the end
    // is simply 18720.
    offer->EndUnix = (UnixTimeCtrl::ins ? UnixTimeCtrl::ins->Now_unix : 0) + 5 * 3600 + 12 * 60;
    offer->Content->CoinCollection = {1500};
    offer->Content->CardCollection = {CardExterdata(std::vector<int32_t>{10}, "rare")};
    offer->Content->NewCardCollection = {CardExterdata(std::vector<int32_t>{1}, "Hex")};
    return offer;
}

}  // namespace

void OfferSamplePages::BuildStarter(Scene& scene) {
    Menu(scene, [](UiCtrl& ui) { ui.ClickShowPopupOffer(ShopSKU::Starter); });
}

void OfferSamplePages::BuildOffer(Scene& scene) {
    Menu(scene, [](UiCtrl& ui) { ui.ClickShowPopupOffer(SampleOffer()); });
}

void OfferSamplePages::BuildUnitHint(Scene& scene) {
    Menu(scene, [](UiCtrl& ui) {
        ui.ClickShowPopupOffer(SampleOffer());
        if (ui.OfferDaryad) ui.OfferDaryad->ClickOnInfo();
    });
}

}  // namespace game
