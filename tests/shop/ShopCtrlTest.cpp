// The shop page against a scripted server: the routing of a product's purchase by its SKU with the
// wallet checked first, each pack's request, answer, message box, wallet and fly-in, the offer
// purchases, the purchase event, the legendary card draw, and the page's tiles and scrolls.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ShopFixture.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "shop/Collecting.h"
#include "shop/CollectionController.h"
#include "shop/IAPData.h"
#include "shop/OfferData.h"

namespace {

using namespace game;

// Clicks products on a real shop page and compares what goes to the server and what changes once
// the answer is in. A product reads its entry from the remote configuration, the click weighs its
// price against the wallet, and Pump delivers the answer that moves money, opens a box or chest
// and sends the purchase event. So configuration, units, wallet and scripted answer come first,
// then the click, then Pump. Requests, the message box and saved preferences outlive a single
// purchase, so a test that buys again has to reset them or count with what is left.
constexpr const char* kShop = R"({
  "coin1": {"sku": "coin1", "currency": "Gem", "count": 1000, "price": 500, "Extradata": {"Coin": [1000]}},
  "Crystal1": {"sku": "Crystal1", "currency": "Gem", "count": 50, "price": 150, "Extradata": {"Crystal": [50]}},
  "Legendary1": {"sku": "Legendary1", "currency": "Crystal", "count": 1, "price": 100,
                 "Extradata": {"Hero": [1], "Card": {"Legendary": [1]}}},
  "Legendary2": {"sku": "Legendary2", "currency": "Crystal", "count": 3, "countMax": 5, "price": 350,
                 "Extradata": {"Card": {"Legendary": [3]}}},
  "Legendary3": {"sku": "Legendary3", "currency": "Crystal", "count": 6, "price": 800,
                 "Extradata": {"Card": {"Legendary": [6]}}},
  "gem1": {"sku": "gem1", "currency": "Rial", "count": 100, "price": 19000},
  "RemoteOffer": [{"sku": "Offer1", "currency": "Gem", "price": 90, "Extradata": {"Coin": [1500, 2000], "Gem": [5],
                                                                                  "Card": {"common": [40]}}},
                  {"sku": "Offer2", "currency": "Gem", "price": 200, "Extradata": {"Card": {"rare": [10]}}},
                  {"sku": "Offer3", "currency": "Gem", "price": 400, "Extradata": {"Crystal": [20], "Card": {"epic": [4]}}}]
})";

class ShopCtrlTest : public shop_test::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Config(kShop);
        // A unit that is not legendary, so by default the player owns none to draw cards for;
        // tests that need an owned one call Units again.
        Units(R"([{"unit": "archer", "lvl": 1}])");
    }
    // Init reads the remote configuration as it stands at the call, so Config has to come first.
    // The name hides the inherited Read that loads a profile text; from these tests a profile is
    // loaded through Units.
    ShopItem Read(ShopSKU sku) {
        ShopItem item(sku);
        item.Init();
        return item;
    }
    // Buys the product as its tile's detail popup would, and lets the answer arrive.
    void Buy(ShopSKU sku) {
        ShopItem item = Read(sku);
        item.Click();
        Pump();
    }
    // Adds up the four purchase requests, so a purchase that went to the wrong function still
    // shows in the count. Analytics events are left out.
    size_t SentCount() const {
        size_t n = 0;
        for (const char* f : {"applayCoin", "applayCrystal", "applayLegendery", "ApplyOfferSystem"}) n += Sent(f).size();
        return n;
    }
    // The coins the fly-ins credited or still hold.
    int32_t CoinsOnTheirWay() const {
        int32_t sum = 0;
        for (const NodeInstantiateCollecting& task : flyIn->TaskCollection)
            if (task.Type == TypeParticle::Coin) sum += task.AddCount;
        return sum;
    }
};

// Gem and crystal prices are met once exactly and missed once by one: 499 gems against 500 send
// nothing, 500 send the request. The other currency does not help out, as 999 crystals with 149
// gems still fail for Crystal1, and 999 gems with 99 crystals for Legendary1.
TEST_F(ShopCtrlTest, APurchaseChecksItsWalletAtThePriceAndOtherwiseSendsNothing) {
    const struct {
        ShopSKU sku;
        int32_t gem, crystal;
        const char* function;  // null: nothing is sent
        const char* text;      // the not-enough text, when the wallet is short
    } cases[] = {
        {ShopSKU::coin1, 499, 0, nullptr, "msg_Description_NotHavingJam"},
        {ShopSKU::coin1, 500, 0, "applayCoin", nullptr},
        {ShopSKU::Crystal1, 149, 999, nullptr, "msg_Description_NotHavingJam"},
        {ShopSKU::Crystal1, 150, 0, "applayCrystal", nullptr},
        {ShopSKU::Offer1, 89, 0, nullptr, "msg_Description_NotHavingJam"},
        {ShopSKU::Offer1, 90, 0, "ApplyOfferSystem", nullptr},
        {ShopSKU::Legendary1, 999, 99, nullptr, "msg_NotValue_Crystal"},
        {ShopSKU::Legendary1, 0, 100, "applayLegendery", nullptr},
        {ShopSKU::gem1, 0, 0, nullptr, nullptr},  // a store product: no purchase in the shop
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumText::Name(c.sku) + " with " + std::to_string(c.gem) + " gems");
        // Without clearing both, the last case's request would be counted again and its box taken
        // for this one's.
        http->Clear();
        CloseBox();
        Wallet(0, c.gem, c.crystal);
        // The product is a temporary that is gone before the answer arrives, so the purchase must
        // not depend on it staying alive.
        Read(c.sku).Click();
        EXPECT_EQ(SentCount(), c.function ? 1u : 0u);
        if (c.function) EXPECT_EQ(Sent(c.function).size(), 1u);
        EXPECT_EQ(Box(), c.text ? Shown("msg_Title_NotBuy", c.text) : "");
        Pump();
    }
}

TEST_F(ShopCtrlTest, ACoinPackFliesItsCoinsInAndTakesItsGemsAfterTheAnswer) {
    Wallet(100, 600, 0);
    // Holding the answer back makes the moment between request and answer visible: the loading
    // panel is up and the 600 gems are still whole.
    http->Hold(true);
    Read(ShopSKU::coin1).Click();
    EXPECT_TRUE(loading->activeSelf());
    ASSERT_EQ(Sent("applayCoin").size(), 1u);
    EXPECT_EQ(Sent("applayCoin")[0].body["sku"].Text(), "coin1");
    EXPECT_EQ(Sent("applayCoin")[0].body["token"].Dump(), R"("")");
    EXPECT_EQ(user().gem, 600) << "nothing changes before the answer";
    http->Release();
    http->Hold(false);
    Pump();
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(user().gem, 100);
    // Coins reach the wallet as they land, so only the sum is fixed: 100 owned plus the pack's
    // 1000, however far the fly-in has come.
    EXPECT_EQ(user().coin + CoinsOnTheirWay(), 1100);
    const auto events = BuyEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["category"].Text(), "OfferPack");
    EXPECT_EQ(events[0]["Sku"].Text(), "coin1");
    EXPECT_EQ(events[0]["Currency"].Text(), "Gem");
    // A missing or non-number field becomes -1 and fails the comparison instead of being read as a
    // value.
    EXPECT_EQ(events[0]["Price"].AsInt64().value_or(-1), 500);
    EXPECT_EQ(events[0]["BuyCount"].AsInt64().value_or(-1), 1);
    EXPECT_FALSE(events[0]["Market"].Text().empty());

    http->Answer("applayCoin", 500, "");
    Wallet(0, 500, 0);
    Buy(ShopSKU::coin1);
    EXPECT_EQ(Box(), Shown(ShopCtrl::kFailTitle, ShopCtrl::kFailText));
    EXPECT_EQ(user().gem, 500);
    EXPECT_EQ(user().coin, 0);
    // The log still holds the first purchase's event, so a count of 1 means the failed one added
    // none.
    EXPECT_EQ(BuyEvents().size(), 1u);
}

TEST_F(ShopCtrlTest, ACrystalPackSetsTheCrystalsTheServerAnswers) {
    Wallet(0, 400, 100);
    // The answer's total wins over the pack's own amount: 100 crystals become 120 and not 150, and
    // the fly-in carries the difference of 20. The gems are paid from the wallet here, 400 - 150 =
    // 250.
    http->Answer("applayCrystal", 200, R"({"crystal": 120})");
    Buy(ShopSKU::Crystal1);
    EXPECT_EQ(user().Crystal, 120);
    EXPECT_EQ(user().gem, 250);
    int32_t flying = 0;
    for (const auto& task : flyIn->TaskCollection)
        if (task.Type == TypeParticle::Crystal) flying += task.AddCount;
    for (const auto& running : flyIn->collectingCollection)
        if (running && running->NodeInstantiateCollecting && running->NodeInstantiateCollecting->Type == TypeParticle::Crystal)
            flying += running->AddCount;
    EXPECT_EQ(flying, 20);
    ASSERT_EQ(BuyEvents().size(), 1u);
    EXPECT_EQ(BuyEvents()[0]["category"].Text(), "Cerystal");

    // The wallet carries on from row to row, so the order matters: two refused purchases leave 250
    // gems, and the last pays 150 of them, leaving 100. A refusal can come with status 200, told
    // by its body alone.
    const struct {
        long status;
        const char* body;
        std::string box;
        int32_t gem, crystal;
    } answers[] = {
        {200, "notValid", Shown("Buy_Title_NotValid", "Buy_Description_NotValid"), 250, 120},
        {0, "", Shown(ShopCtrl::kFailTitle, ShopCtrl::kFailText), 250, 120},
        // Bought, but the answer does not say the new total: the crystals stay as they are.
        {200, "{}", "", 100, 120},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.body);
        CloseBox();
        http->Answer("applayCrystal", a.status, a.body);
        Buy(ShopSKU::Crystal1);
        EXPECT_EQ(Box(), a.box);
        EXPECT_EQ(user().gem, a.gem);
        EXPECT_EQ(user().Crystal, a.crystal);
    }
    EXPECT_TRUE(log->Contains("holds no \"crystal\"")) << log->Text();
}

TEST_F(ShopCtrlTest, ALegendaryPackSendsItsDrawAndOpensItAfterTheAnswer) {
    // The only owned legendary unit, so the card's receiver is certain and the whole line can be
    // compared as text.
    Units(R"([{"unit": "Piestess", "lvl": 9}])");
    Wallet(0, 0, 500);
    http->Answer("applayLegendery", 200, R"({"crystal": 400})");
    Buy(ShopSKU::Legendary1);
    ASSERT_EQ(Sent("applayLegendery").size(), 1u);
    const engine::Json body = Sent("applayLegendery")[0].body;
    EXPECT_EQ(body["sku"].Text(), "Legendary1");
    EXPECT_EQ(body["price"].AsInt64().value_or(-1), 100);
    EXPECT_EQ(body["version"].AsInt64().value_or(-1), 1);
    // The card line comes first in the list with index 1 and the hero second with index 0, so the
    // index does not follow the position.
    ASSERT_EQ(body["prizes"].size(), 2u);
    EXPECT_EQ(body["prizes"][0].Dump(), R"({"index":1,"type":"card","count":1,"data":"Piestess"})");
    EXPECT_EQ(body["prizes"][1]["type"].Text(), "Hero");
    EXPECT_EQ(body["prizes"][1]["index"].AsInt64().value_or(-1), 0);
    const std::set<std::string> heroes = {"Trainer", "Arash", "Hadi"};
    EXPECT_TRUE(heroes.count(body["prizes"][1]["data"].Text()));
    EXPECT_EQ(user().Crystal, 400);
    ASSERT_NE(Opening(), nullptr);
    EXPECT_EQ(Opening()->chestType, ChestType::OfferLegend1);
    EXPECT_EQ(Opening()->prizeCollection.size(), 2u);
    ASSERT_EQ(BuyEvents().size(), 1u);
    EXPECT_EQ(BuyEvents()[0]["category"].Text(), "Legendary");
    EXPECT_EQ(BuyEvents()[0]["Currency"].Text(), "Crystal");

    // Put back to None so that finding None after the failed purchase proves that no chest was
    // opened. The 400 crystals left cover the price of 350, so the request is really sent.
    Opening()->chestType = ChestType::None;
    http->Answer("applayLegendery", 503, "");
    Buy(ShopSKU::Legendary2);
    EXPECT_EQ(Box(), Shown(ShopCtrl::kFailTitle, ShopCtrl::kFailText));
    EXPECT_EQ(user().Crystal, 400);
    EXPECT_EQ(Opening()->chestType, ChestType::None) << "nothing is opened on a failure";
}

// The entry's count of 3 and countMax of 5 are both included. If the three amounts are equally
// likely, forty draws miss one of them about three times in ten million, and the fixture seeds the
// generator with 7, so a run repeats. Comparing the whole set also rules out amounts outside the
// range.
TEST_F(ShopCtrlTest, ALegendaryPackWithARangeDrawsEveryAmountOfTheRange) {
    Units(R"([{"unit": "Piestess", "lvl": 9}])");
    std::set<int64_t> amounts;
    for (int i = 0; i < 40; ++i) {
        Wallet(0, 0, 1000);
        http->Clear();
        Buy(ShopSKU::Legendary2);
        ASSERT_EQ(Sent("applayLegendery").size(), 1u);
        amounts.insert(Sent("applayLegendery")[0].body["prizes"][0]["count"].AsInt64().value_or(-1));
    }
    EXPECT_EQ(amounts, (std::set<int64_t>{3, 4, 5}));
}

TEST_F(ShopCtrlTest, TheLegendaryDrawGivesANewUnitOnlyEveryOtherTime) {
    Units(R"([{"unit": "Piestess", "lvl": 9}])");
    // A draw also moves the saved flag: unset becomes 0, 0 allows a new card and becomes 1, and
    // after a 1 none is given. The calls below therefore depend on their order.
    auto draw = [&] { return shop->GetPrizeLegend(4, true); };
    // Nothing saved yet: no new card, and 0 is written.
    std::vector<Prize> first = draw();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Data(), "Piestess");
    EXPECT_EQ(first[0].Count(), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ShopCtrl::kIsNewLegendary, -1), 0);
    // Now a unit the player lacks comes first and the rest go to the owned one.
    std::vector<Prize> second = draw();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NE(second[0].Data(), "Piestess");
    EXPECT_EQ(UnitDataCTRL::ins->GetRarity(second[0].Data()), Rarity::Legendary);
    EXPECT_EQ(second[0].Count(), 1);
    EXPECT_EQ(second[1].Data(), "Piestess");
    EXPECT_EQ(second[1].Count(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ShopCtrl::kIsNewLegendary, -1), 1);
    EXPECT_EQ(draw().size(), 1u) << "the draw after a new card gives none";
    // Without the new-card right (any pack but Legendary3) there is never a new card.
    engine::PlayerPrefs::SetInt(ShopCtrl::kIsNewLegendary, 0);
    EXPECT_EQ(shop->GetPrizeLegend(4, false).size(), 1u);
}

// The default player owns no legendary unit that could take the rest. The second line keeps the
// full 4 beside the new card, which makes 5 cards in place of the owner's 1 + 3.
TEST_F(ShopCtrlTest, APlayerWithoutLegendaryUnitsGetsOneCardMoreWithANewOne) {
    engine::PlayerPrefs::SetInt(ShopCtrl::kIsNewLegendary, 0);
    std::vector<Prize> prizes = shop->GetPrizeLegend(4, true);
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0].Count(), 1);
    EXPECT_EQ(prizes[1].Count(), 4);
    EXPECT_EQ(prizes[0].Index(), 1);
    EXPECT_EQ(prizes[1].Index(), 1);
}

TEST_F(ShopCtrlTest, TheIgnoreListKeepsUnitsOutOfTheDraw) {
    Config(R"({"IgnoreGetNewCardLegendV2": ["Daryad", "Monk", "NoSuchUnit"]})");
    std::vector<UnitName> units = {UnitName::Piestess, UnitName::Daryad, UnitName::Monk, UnitName::Daryad};
    // Works in place and returns how many entries went: Daryad stands twice in the vector and
    // counts twice, so 3 with Monk. A listed name that is no unit is passed over.
    EXPECT_EQ(ShopCtrl::IgnoreCard(units), 3);
    EXPECT_EQ(units, std::vector<UnitName>{UnitName::Piestess});
    std::vector<UnitData> records = {UnitData(UnitName::Monk), UnitData(UnitName::Hex)};
    EXPECT_EQ(ShopCtrl::IgnoreCard(records), 1);
    for (int i = 0; i < 10; ++i) {
        // A draw that gives a new card saves 1, which would rule it out next time; resetting makes
        // each of the ten draws a chance to pick a listed unit.
        engine::PlayerPrefs::SetInt(ShopCtrl::kIsNewLegendary, 0);
        std::vector<Prize> prizes = shop->GetPrizeLegend(2, true);
        for (const Prize& p : prizes) EXPECT_EQ(p.Data(), "Piestess");
    }
    Config("{}");
    std::vector<UnitName> kept = {UnitName::Monk};
    EXPECT_EQ(ShopCtrl::IgnoreCard(kept), 0) << "without the key nothing is removed";
}

TEST_F(ShopCtrlTest, ALegendaryPackWithNoUnitToDrawSendsNothing) {
    // Config would replace everything, so the list is added to the shop entries: Legendary1 has to
    // stay readable for the purchase to get as far as the draw.
    engine::Json config = profile_test::Parse(kShop);
    config.Set("IgnoreGetNewCardLegendV2", profile_test::Parse(R"(["Piestess", "Daryad", "Monk"])"));
    remote->SetConfig(config);
    Wallet(0, 0, 500);
    Buy(ShopSKU::Legendary1);
    EXPECT_TRUE(Sent("applayLegendery").empty());
    EXPECT_EQ(Box(), Shown(ShopCtrl::kFailTitle, ShopCtrl::kFailText));
    EXPECT_EQ(user().Crystal, 500);
}

TEST_F(ShopCtrlTest, AnOfferPackFromItsTileSendsItsLinesAndIsRecorded) {
    Units(R"([{"unit": "archer", "lvl": 1}, {"unit": "Hex", "lvl": 6}])");  // the roll deals to owned units
    Wallet(0, 1000, 0);
    http->Answer("ApplyOfferSystem", 200, "ok");
    Buy(ShopSKU::Offer3);
    ASSERT_EQ(Sent("ApplyOfferSystem").size(), 1u);
    const engine::Json body = Sent("ApplyOfferSystem")[0].body;
    EXPECT_EQ(body["sku"].Text(), "Offer3");
    EXPECT_EQ(body["price"].AsInt64().value_or(-1), 400);
    EXPECT_EQ(body["currency"].Text(), "Gem");
    EXPECT_EQ(body["version"].AsInt64().value_or(-1), 1);
    EXPECT_TRUE(body["nameOffer"].IsNull());
    const engine::Json& prizes = body["prizes"];
    ASSERT_GE(prizes.size(), 3u);
    EXPECT_EQ(prizes[0]["type"].Text(), "Crystal");
    EXPECT_EQ(prizes[0]["count"].AsInt64().value_or(-1), 20);
    int64_t epicCards = 0;
    // Skips the crystal line in front and the hero line at the end. The roll may split the 4 cards
    // over several lines, so their sum is checked. Writing i + 1 < size keeps the unsigned bound
    // from wrapping on an empty list.
    for (size_t i = 1; i + 1 < prizes.size(); ++i) {
        EXPECT_EQ(prizes[i]["type"].Text(), "card");
        EXPECT_EQ(UnitDataCTRL::ins->GetRarity(prizes[i]["data"].Text()), Rarity::epic);
        epicCards += prizes[i]["count"].AsInt64().value_or(-1);
    }
    EXPECT_EQ(epicCards, 4);
    // The entry of Offer3 lists no hero, yet its request ends with one.
    EXPECT_EQ(prizes[prizes.size() - 1]["type"].Text(), "Hero");
    EXPECT_EQ(user().gem, 600);
    ASSERT_FALSE(user().buy_goods.empty());
    EXPECT_EQ(user().buy_goods.back().Sku, "Offer3");
    EXPECT_EQ(user().buy_goods.back().Price, 400);
    EXPECT_EQ(Opening()->chestType, ChestType::None);
    ASSERT_EQ(BuyEvents().size(), 1u);
    EXPECT_EQ(BuyEvents()[0]["category"].Text(), "Offer");
    EXPECT_TRUE(BuyEvents()[0]["Market"].IsNull()) << "offers send no market";

    // Offer1: coins for the player's arena first, then gems, then the rolled cards; no hero.
    http->Clear();
    Buy(ShopSKU::Offer1);
    const engine::Json offer1 = Sent("ApplyOfferSystem")[0].body;
    EXPECT_TRUE(offer1["version"].IsNull());
    EXPECT_EQ(offer1["prizes"][0].Dump(), R"({"index":1,"type":"coin","count":1500,"data":null})");
    EXPECT_EQ(offer1["prizes"][1]["type"].Text(), "gem");
    EXPECT_EQ(offer1["prizes"][offer1["prizes"].size() - 1]["type"].Text(), "card");
}

TEST_F(ShopCtrlTest, AnOfferAnswerThatRefusesChangesNothing) {
    const struct {
        long status;
        const char* body;
        std::string box;
    } answers[] = {
        {200, "notValid", Shown("Buy_Title_NotValid", "Buy_Description_NotValid")},
        {500, "", Shown("Buy_Title_NotValid", "Buy_Description_ContBuy")},
    };
    for (const auto& a : answers) {
        CloseBox();
        Wallet(0, 1000, 0);
        http->Answer("ApplyOfferSystem", a.status, a.body);
        Buy(ShopSKU::Offer2);
        EXPECT_EQ(Box(), a.box);
        EXPECT_EQ(user().gem, 1000);
        EXPECT_TRUE(user().buy_goods.empty());
    }
}

TEST_F(ShopCtrlTest, AnOfferFromItsPopupIsPaidInItsOwnCurrency) {
    auto offer = std::make_shared<OfferData>();
    offer->Name = "CheapLegend";
    offer->Sku = ShopSKU::Legend1;
    offer->Price = 300;
    offer->Content->CoinCollection = {50};
    http->Answer("ApplyOfferSystem", 200, "ok");
    // From 1000 in all three wallets a price of 300 leaves 700 in the offer's currency alone. The
    // 50 coins inside the offer do not show in the coin column at this point.
    const struct {
        Currency currency;
        int32_t coin, gem, crystal;
        bool sent;
    } cases[] = {
        {Currency::Gem, 1000, 700, 1000, true},
        {Currency::Coin, 700, 1000, 1000, true},
        {Currency::Crystal, 1000, 1000, 700, true},
        {Currency::Rial, 1000, 1000, 1000, false},  // a store price: no purchase here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumText::Name(c.currency));
        http->Clear();
        Wallet(1000, 1000, 1000);
        offer->Currency = c.currency;
        shop->Click(offer);
        Pump();
        ASSERT_EQ(Sent("ApplyOfferSystem").size(), c.sent ? 1u : 0u);
        EXPECT_EQ(user().coin, c.coin);
        EXPECT_EQ(user().gem, c.gem);
        EXPECT_EQ(user().Crystal, c.crystal);
        if (!c.sent) continue;
        EXPECT_EQ(Sent("ApplyOfferSystem")[0].body["nameOffer"].Text(), "CheapLegend");
        EXPECT_EQ(Sent("ApplyOfferSystem")[0].body["sku"].Text(), "Legend1");
        EXPECT_EQ(Opening()->chestType, ChestType::OfferLegend1);
        EXPECT_EQ(shop->LastTryofferData, nullptr);
        EXPECT_EQ(BuyEvents().back()["NameOffer"].Text(), "CheapLegend");
    }
    // The Rial row ran last and bought nothing, so its offer is still held; after a paid row the
    // field is null. Reordering the rows would break this check.
    EXPECT_EQ(shop->LastTryofferData, offer) << "remembered until bought";
}

// ---- The page --------------------------------------------------------------------------------

TEST_F(ShopCtrlTest, OpeningThePageReadsEveryTileAndABrokenOneDoesNotStopIt) {
    engine::Json config = profile_test::Parse(kShop);
    config.Set("coin2", profile_test::Parse(R"({"sku": "coin2", "currency": "Euro", "price": 5})"));
    config.Set("coin3", profile_test::Parse(R"({"sku": "coin3", "currency": "Gem", "count": 9000, "price": 700})"));
    remote->SetConfig(config);
    ui->GoShop();
    Pump();
    ASSERT_FALSE(shop->allItems.empty());
    EXPECT_EQ(shop->GetCurrency(ShopSKU::coin3), Currency::Gem);
    EXPECT_EQ(shop->GetCurrency(ShopSKU::Legendary1), Currency::Crystal);
    EXPECT_EQ(shop->GetCurrency(ShopSKU::gem1), Currency::Rial);
    EXPECT_EQ(shop->GetCurrency(ShopSKU::PremiumPass), Currency::Gem) << "no tile sells it";
    ASSERT_NE(shop->GetShopItem(ShopSKU::coin3), nullptr);
    EXPECT_EQ(shop->GetShopItem(ShopSKU::coin3)->myData.Price, 700);
    EXPECT_EQ(shop->GetShopItem(ShopSKU::coin2)->myData.Price, 0) << "the broken entry leaves its tile empty";
    EXPECT_TRUE(log->Contains("coin2 is unreadable")) << log->Text();
    // A purchase record of a tile's product takes the tile's currency.
    IAPData record{JsonNode(profile_test::Parse(R"({"Sku": "Legendary2"})"))};
    // Without a matching tile the record would get Gem, so Crystal shows that it was looked up on
    // the page, which has to be read before the record is built.
    EXPECT_EQ(record.Currency, Currency::Crystal);
}

TEST_F(ShopCtrlTest, TheOfferTilesSendTheirShowEventsOnlyWhenThePageOpens) {
    // A silent reading first: the list is still empty after it, so the events found later come
    // from Init.
    shop->InitItem(false);
    EXPECT_TRUE(analytics->DesignEvents().empty());
    shop->Init();
    const std::vector<std::string> events = analytics->DesignEvents();
    for (const char* sku : {"Offer1", "Offer2", "Offer3"})
        EXPECT_NE(std::find(events.begin(), events.end(), std::string("ShopOffer:") + sku + ":Show"), events.end()) << sku;
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.find("coin") != std::string::npos; }), 0);
}

TEST_F(ShopCtrlTest, ScrollingFindsTheFirstTileWhoseSkuStartsWithTheText) {
    ui->GoShop();
    Pump();
    engine::ui::RectTransform* content = shop->contentPanel.get();
    ASSERT_NE(content, nullptr);
    shop->SnapToItem("Crystal1");
    Pump();
    EXPECT_EQ(shop->snappedItem, "Crystal1");
    const float atCrystal = content->anchoredPosition().y;
    // A beginning is enough: this text finds a tile such as gem1.
    shop->SnapToItem("gem");
    Pump();
    const float atGems = content->anchoredPosition().y;
    EXPECT_GT(atGems, atCrystal) << "the gems sit further down the page";
    shop->SnapToItem("NoSuchTile");
    EXPECT_EQ(content->anchoredPosition().y, atGems) << "not found: no move";
    EXPECT_TRUE(log->Contains("Not Found")) << log->Text();

    ItemShop* offer = nullptr;
    for (const auto& tile : shop->allItems)
        if (tile && tile->sku == ShopSKU::Offer2) offer = tile.get();
    ASSERT_NE(offer, nullptr);
    auto* rect = offer->gameObject()->GetComponent<engine::ui::RectTransform>();
    shop->Click_GoToOffer(rect);
    const engine::ui::RectTransform* viewport = shop->scrollRect->viewport();
    const engine::Vector3 v = viewport->transform().localPosition(), t = rect->transform().localPosition();
    EXPECT_FLOAT_EQ(content->transform().localPosition().x, -(v.x + t.x));
    // Brings the tile's upper edge to the viewport's top when the pivots are centred. A viewport
    // at 0 with height 400 and a tile at -500 with height 100 give -(0 - 500 - 200 + 50) = 650:
    // the tile then sits at 150 and its edge at 200, half the viewport's height.
    EXPECT_FLOAT_EQ(content->transform().localPosition().y,
                    -(v.y + t.y - viewport->rect().height / 2 + rect->rect().height / 2));
}

TEST_F(ShopCtrlTest, TheNeedCardQuestionScrollsToTheOfferPacks) {
    shop->ShowMSGNeedCard();
    ASSERT_TRUE(msgPanel->activeSelf());
    EXPECT_EQ(msg->msg->text(), Language::GetValue("msg_Description_NeedCard"));
    // Answering yes does the scrolling; the test does not open the page beforehand, so the tiles
    // must be found without that.
    msg->Yes();
    Pump();
    EXPECT_EQ(shop->snappedItem, "Offer1");
}

}  // namespace
