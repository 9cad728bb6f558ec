// The menu's offer icons and the shop's banners around a purchase: what an icon opens, hiding an
// icon, a bought offer leaving the icons and banners at once, and the banner pictures.
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/ScreenRegistry.h"
#include "engine/SpriteLibrary.h"
#include "shell/HubScreens.h"
#include "shop/IconOffer.h"
#include "shop/OfferController.h"
#include "shop/OfferData.h"
#include "shop/OfferWindow.h"
#include "shop/PackOfferController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using namespace game;

// Offers are built by hand and given either to an icon or to the offer controller's list, which
// the shop draws as banners when it opens. A click starts the work, Pump lets it run, and the
// checks then read the popups, banners and saved preferences. A purchase also needs a wallet and a
// server answer set up before the click.
class OfferIconTest : public shop_test::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Config(R"({"RemoteOffer": [{"sku": "Offer1", "price": 90, "currency": "Gem"},
                                   {"sku": "Starter", "price": 19000, "count": 3}]})");
        Units(R"([{"unit": "archer", "lvl": 1}])");
        offers = OfferController::instance;
    }
    // A null unit leaves the offer with its 50 coins alone. The end time is taken from the scene's
    // clock, so the offer still has an hour to run whatever the real time is.
    std::shared_ptr<OfferData> Offer(const char* name, const char* unit) {
        auto offer = std::make_shared<OfferData>();
        offer->Name = name;
        offer->Type = TypeOffer::Card;
        offer->IsActive = true;
        offer->Currency = Currency::Gem;
        offer->Sku = ShopSKU::Legend1;
        offer->Price = 120;
        offer->TotalAmount = 400;
        offer->EndUnix = clock->Now_unix + 3600;
        offer->Content->CoinCollection = {50};
        if (unit) offer->Content->UnitCollection = {Prize(1, PrizeType::card, 1, unit)};
        return offer;
    }
    IconOffer* Icon() {
        engine::GameObject* made = engine::ui::ScreenRegistry::AsPrefab(HubScreens::kOfferIcon).Instantiate(&shop->transform());
        return made->GetComponent<IconOffer>();
    }
    OfferController* offers = nullptr;
};

TEST_F(OfferIconTest, TheStarterIconReadsItsEntryBeforeOpeningItsPopupAndOthersOpenTheirOffer) {
    IconOffer* starter = Icon();
    // No Init here: the starter icon is given only its sku, and the click itself must fetch the
    // price and count from the remote configuration set in SetUp.
    starter->sku = ShopSKU::Starter;
    starter->Click();
    Pump();
    EXPECT_EQ(starter->ShopItem.Price, 19000);
    EXPECT_EQ(starter->ShopItem.Count, 3);
    ASSERT_NE(ui->OfferStarter.get(), nullptr);
    EXPECT_TRUE(ui->OfferStarter->IsOpen());

    IconOffer* icon = Icon();
    auto offer = Offer("Epic", "Hex");
    icon->Init(offer);
    // Goes through the button's event and not Click(), so the wiring made for the icon is tested
    // along with the handler.
    icon->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Pump();
    EXPECT_TRUE(ui->OfferDaryad->IsOpen());
    // Compares shared pointers: the popup must hold the very same offer object, not an equal copy,
    // so that a later change such as Buyed is seen by both.
    EXPECT_EQ(ui->OfferDaryad->OfferData, offer);
}

TEST_F(OfferIconTest, DeActiveHidesTheIconAndItsPage) {
    IconOffer* icon = Icon();
    icon->pageOffer = scene->CreateObject("Page");
    icon->Init(Offer("Epic", "Hex"));
    ASSERT_TRUE(icon->gameObject()->activeSelf());
    icon->DeActive();
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_FALSE(icon->pageOffer->activeSelf());
}

TEST_F(OfferIconTest, ABoughtOfferIsMarkedAndSavedAndItsBannerGoesAtOnce) {
    auto offer = Offer("CheapLegend", "Piestess");
    offers->chackOfferCollection = {offer};
    ui->GoShop();
    Pump();
    OfferWindow* area = shop->offerWindow.get();
    ASSERT_EQ(area->itemCollection.size(), 1u);
    ASSERT_TRUE(area->itemCollection[0]->gameObject()->activeSelf());
    // The second amount is the gems; 500 covers the price of 120.
    Wallet(0, 500, 0);
    http->Answer("ApplyOfferSystem", 200, "ok");
    shop->Click(offer);
    Pump();
    EXPECT_TRUE(offer->Buyed);
    EXPECT_NE(engine::PlayerPrefs::GetString(OfferController::KEY_SAVEDATA, "").find("CheapLegend"), std::string::npos);
    // The banner stays in the collection and is merely switched off, so index 0 is still valid
    // after the purchase.
    EXPECT_FALSE(area->itemCollection[0]->gameObject()->activeSelf()) << "redrawn by the hub after the purchase";

    // A refused purchase marks nothing.
    auto other = Offer("Epic", "Hex");
    offers->chackOfferCollection = {other};
    // The refusal comes in the body of a 200 reply, so the HTTP status alone does not decide
    // whether an offer counts as bought.
    http->Answer("ApplyOfferSystem", 200, "notValid");
    shop->Click(other);
    Pump();
    EXPECT_FALSE(other->Buyed);
}

TEST_F(OfferIconTest, AnOfferWithoutAUnitKeepsItsBannerPictureAndTheNextStillGetsOne) {
    OfferWindow* area = shop->offerWindow.get();
    const engine::SpritePtr hex = engine::SpriteLibrary::Resolve("Offer[Hex]");
    area->spriteOfferCollection[UnitName::Hex] = hex;
    // The offer without a unit comes first on purpose: if drawing stopped at it, the second banner
    // would be left without the Hex picture.
    offers->chackOfferCollection = {Offer("Coins", nullptr), Offer("Epic", "Hex")};
    ui->GoShop();
    Pump();
    ASSERT_EQ(area->itemCollection.size(), 2u);
    EXPECT_TRUE(area->itemCollection[1]->gameObject()->activeSelf());
    auto* picture = area->itemCollection[1]->gameObject()->GetComponent<engine::ui::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite(), hex);
}

}  // namespace
