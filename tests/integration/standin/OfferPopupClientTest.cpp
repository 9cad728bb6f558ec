// The card offer popup against the stand-in over real HTTP: a gem offer of the catalogue bought
// from its popup, the wallet after the answer on both sides, the offer leaving the menu icon and
// the shop banner at once and the active list at the next pass; a second purchase of the same
// offer, or one whose price or currency is not the catalogue's, refused with nothing changed.
#include <memory>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/RemoteConfig.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "data/ExtensionMethods.h"
#include "data/JsonNode.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/MsgCTRL.h"
#include "shell/UiCtrl.h"
#include "shop/ChestCTRL.h"
#include "shop/CollectionController.h"
#include "shop/ItemShop.h"
#include "shop/OfferController.h"
#include "shop/OfferData.h"
#include "shop/OfferWindow.h"
#include "shop/PackOfferController.h"
#include "shop/PrizeTemplates.h"
#include "shop/ShopCtrl.h"

namespace standin_test {
namespace {

class OfferPopupClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoginAsGuest());
        EditPlayer(IdOf(Token()), [](Json& me) { me["profile"]["gem"] = 400; });
        AddShopScreens();
        LoadConfigAndProfile();
        Settle();
        ui = game::UiCtrl::ins;
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->OfferDaryad.get(), nullptr);
        offers = game::OfferController::instance;
        ASSERT_NE(offers, nullptr);
    }
    // The catalogue's gem offer, made active and listed as the start-up pass lists it.
    std::shared_ptr<game::OfferData> CatalogueOffer() {
        const game::JsonNode list = remote->FindConfigJson("OfferSystemDataV4");
        EXPECT_TRUE(list.IsArray() && list.Count() > 0);
        auto offer = std::make_shared<game::OfferData>(list[0]);
        // The fixture's configuration has no shop price point to snap onto: the catalogue's price.
        if (offer->Sku == game::ShopSKU::None) offer->Price = game::ExtensionMethods::GetJsonValue(list[0]["price"], int32_t{0});
        offer->FirstAdded();
        offers->chackOfferCollection.push_back(offer);
        return offer;
    }
    void BuyFromPopup(const std::shared_ptr<game::OfferData>& offer) {
        ui->ClickShowPopupOffer(offer);
        Settle();
        ui->OfferDaryad->Click();
        Settle();
        StepUntil([] { return game::CollectionController::instance->TaskCollection.empty(); });
    }
    game::UiCtrl* ui = nullptr;
    game::OfferController* offers = nullptr;
};

TEST_F(OfferPopupClientTest, AGemOfferBoughtFromItsPopupLeavesAtOnceAndTheCatalogueRefusesItsRepeats) {
    ui->GoShop();
    Settle();
    auto offer = CatalogueOffer();
    ASSERT_EQ(offer->Currency, game::Currency::Gem);
    ASSERT_FALSE(offer->IsEndTime());
    const int32_t price = offer->Price;
    ASSERT_GT(price, 0);
    ui->shopCtrl->offerWindow->Init();
    game::OfferWindow* banners = ui->shopCtrl->offerWindow.get();
    ASSERT_NE(banners, nullptr);
    ASSERT_FALSE(banners->itemCollection.empty());
    ASSERT_TRUE(banners->itemCollection[0]->gameObject()->activeSelf());

    BuyFromPopup(offer);
    EXPECT_FALSE(ui->OfferDaryad->IsOpen());
    EXPECT_EQ(user().gem, 400 - price);
    ExpectSameWallet("the offer");
    EXPECT_TRUE(offer->Buyed);
    EXPECT_FALSE(banners->itemCollection[0]->gameObject()->activeSelf()) << "hidden at once";
    offers->DeleteBuyed();
    for (const auto& active : offers->chackOfferCollection) EXPECT_NE(active, offer) << "gone after the next pass";

    // The same offer again, then with another price or currency: refused, nothing changes.
    const Json before = ProfileOf(Token());
    auto again = CatalogueOffer();
    auto cheaper = CatalogueOffer();
    cheaper->Price = price - 1;
    auto coins = CatalogueOffer();
    coins->Currency = game::Currency::Coin;
    for (const auto& attempt : {again, cheaper, coins}) {
        BuyFromPopup(attempt);
        EXPECT_FALSE(attempt->Buyed);
        if (ui->msgCTRL && ui->msgCTRL->bg) ui->msgCTRL->bg->SetActive(false);
    }
    const Json after = ProfileOf(Token());
    EXPECT_EQ(after["gem"], before["gem"]);
    EXPECT_EQ(after["coin"], before["coin"]);
    EXPECT_EQ(after["buy_item"], before["buy_item"]);
    ExpectSameWallet("the refusals");
}

}  // namespace
}  // namespace standin_test
