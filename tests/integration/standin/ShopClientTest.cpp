// The shop page against the stand-in over real HTTP: a coin, a crystal and a legendary pack
// bought through their tiles' products, the wallet after each answer equal to the profile the
// server reads back, and the server's own prices and contents standing against a tampered body.
#include <set>

#include "ClientFixture.h"
#include "backend/OrvexBackEnd.h"
#include "backend/OrvexUser.h"
#include "backend/profile.h"
#include "battle/actors/HeroDataCTRL.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "shell/TopMenu.h"
#include "shell/UiCtrl.h"
#include "shop/AnimOpenChestController.h"
#include "shop/ChestCTRL.h"
#include "shop/CollectionController.h"
#include "shop/PrizeTemplates.h"
#include "shop/ShopCtrl.h"
#include "shop/ShopItem.h"

namespace standin_test {
namespace {

class ShopClientTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoginAsGuest());
        EditPlayer(IdOf(Token()), [](Json& me) {
            me["profile"]["gem"] = 200;
            me["profile"]["crystal"] = 40;
        });
        AddShopScreens();
        LoadConfigAndProfile();
        Settle();
    }
    void Buy(game::ShopSKU sku) {
        game::ShopItem item(sku);
        item.Init();
        item.Click();
        Settle();
        // The coins of a fly-in are credited when it starts.
        StepUntil([] { return game::CollectionController::instance->TaskCollection.empty(); });
    }
};

TEST_F(ShopClientTest, PacksBoughtThroughTheShopLeaveTheSameWalletOnBothSides) {
    ASSERT_EQ(user().gem, 200);
    ExpectSameWallet("the start");
    const int32_t coins = user().coin;
    Buy(game::ShopSKU::coin1);
    EXPECT_GT(user().coin, coins);
    ExpectSameWallet("a coin pack");

    const int32_t crystals = user().Crystal;
    Buy(game::ShopSKU::Crystal1);
    EXPECT_GT(user().Crystal, crystals);
    ExpectSameWallet("a crystal pack");

    const size_t owned = user().myUnits.size();
    Buy(game::ShopSKU::Legendary1);
    game::AnimOpenChestController* opening = game::UiCtrl::ins->AnimOpenChestController.get();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->chestType, game::ChestType::OfferLegend1);
    ExpectSameWallet("a legendary pack");
    // The server granted the drawn cards: the player's units there hold the drawn one.
    const Json server = ProfileOf(Token());
    bool found = false;
    for (const Json& unit : server["myUnits"])
        for (const game::Prize& prize : opening->prizeCollection)
            if (prize.Type() == game::PrizeType::card && unit["unit"] == prize.Data()) found = true;
    EXPECT_TRUE(found) << server["myUnits"].dump();
    EXPECT_GE(server["myUnits"].size(), owned);
}

TEST_F(ShopClientTest, TheStandInPricesFromItsConfigurationAndRefusesATamperedBody) {
    const Json before = ProfileOf(Token());
    auto legendary = [](Json prizes, int price = 40) {
        return Json{{"sku", "Legendary1"}, {"price", price}, {"prizes", std::move(prizes)}, {"version", 1}};
    };
    auto card = [](const char* unit, int count) {
        return Json{{"index", 1}, {"type", "card"}, {"count", count}, {"data", unit}};
    };
    const struct {
        const char* what;
        const char* function;
        Json body;
    } tampered[] = {
        {"another price", "applayLegendery", legendary(Json::array({card("Piestess", 1)}), 1)},
        {"a card that is not Legendary", "applayLegendery", legendary(Json::array({card("archer", 1)}))},
        {"no card at all", "applayLegendery", legendary(Json::array())},
        {"more than the pack's amount and one", "applayLegendery", legendary(Json::array({card("Piestess", 3)}))},
        {"a store price", "ApplyOfferSystem",
         Json{{"sku", "Offer1"}, {"price", 25}, {"currency", "Rial"}, {"prizes", Json::array({Json{{"index", 1}, {"type", "coin"}, {"count", 300}}})}}},
        {"another offer price", "ApplyOfferSystem",
         Json{{"sku", "Offer1"}, {"price", 1}, {"currency", "Gem"}, {"prizes", Json::array()}}},
        {"coins the bundle cannot give", "ApplyOfferSystem",
         Json{{"sku", "Offer1"}, {"price", 25}, {"currency", "Gem"}, {"prizes", Json::array({Json{{"index", 1}, {"type", "coin"}, {"count", 99999}}})}}},
    };
    for (const auto& t : tampered) {
        Answer answer = CallAs(Token(), t.function, t.body);
        const bool refused = answer.status != 200 || answer.body == "notValid";
        EXPECT_TRUE(refused) << t.what << ": " << answer.status << " " << answer.body;
    }
    const Json after = ProfileOf(Token());
    EXPECT_EQ(after["coin"], before["coin"]);
    EXPECT_EQ(after["gem"], before["gem"]);
    EXPECT_EQ(after["crystal"], before["crystal"]);
    EXPECT_EQ(after["myUnits"], before["myUnits"]);
    EXPECT_EQ(after["buy_item"], before["buy_item"]);
    // The right body still goes through: one Legendary card of the pack, or one more for a first one.
    EXPECT_EQ(CallAs(Token(), "applayLegendery", legendary(Json::array({card("Piestess", 2)}))).status, 200);
}

}  // namespace
}  // namespace standin_test
