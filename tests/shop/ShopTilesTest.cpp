// The shop's tiles: a product tile's amount, price and colour, an offer banner shown only while its
// offer can be bought, the touch of each, and the pack content tiles with their unit flip.
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "cards/ShowCardWithRarity.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/DetailOffer.h"
#include "shop/PackOfferController.h"
#include "shop/NodeItemShop.h"
#include "shop/OfferController.h"
#include "shop/OfferData.h"
#include "shop/OfferWindow.h"
#include "shop/ShopTemplates.h"

namespace {

using namespace game;

// Works against a real shop screen filled from a small config. SetUp loads the entries and one
// owned unit, opens the shop and pumps, so the product tiles exist before a test looks them up by
// SKU. Banner and pack tests instead instantiate a template under the shop and call Init on it
// directly. Assertions read label texts, sprite addresses and active flags, so the expected
// strings here also pin down number formatting and the currency suffixes.
class ShopTilesTest : public shop_test::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Each entry covers one formatting path: a fixed amount, a range with a zero price, a
        // range in Crystal, and a plain Gem product used for the colour and the popup. SKUs left
        // out, such as coin3 and Legendary3, stand for products without an entry. The config has
        // to be in place before GoShop builds the tiles from it.
        Config(R"({"coin1": {"sku": "coin1", "currency": "Gem", "count": 1000, "price": 1500},
                   "coin2": {"sku": "coin2", "currency": "Gem", "count": 1000, "countMax": 2000, "price": 0},
                   "Legendary2": {"sku": "Legendary2", "currency": "Crystal", "count": 3, "countMax": 5, "price": 350},
                   "Crystal1": {"sku": "Crystal1", "currency": "Gem", "count": 50, "price": 150}})");
        Units(R"([{"unit": "archer", "lvl": 1}])");
        ui->GoShop();
        Pump();
    }
    // Skips empty slots and returns the first match, or null when no tile carries the SKU. The
    // tile stays owned by the shop.
    ItemShop* Tile(ShopSKU sku) const {
        for (const auto& tile : shop->allItems)
            if (tile && tile->sku == sku) return tile.get();
        return nullptr;
    }
    static std::string Text(const engine::Ref<engine::ui::Label>& label) { return label ? label->text() : "<none>"; }
    // The three parameters are what decides whether a banner shows. The rest is constant, with a
    // price of 1200 against a total of 4000 to give a round discount.
    static std::shared_ptr<OfferData> Offer(bool active, bool bought, int32_t endUnix) {
        auto offer = std::make_shared<OfferData>();
        offer->Type = TypeOffer::Card;
        offer->IsActive = active;
        offer->Buyed = bought;
        offer->EndUnix = endUnix;
        offer->Price = 1200;
        offer->TotalAmount = 4000;
        offer->Content->UnitCollection = {Prize(1, PrizeType::card, 1, "Piestess")};
        return offer;
    }
    // Pumps before reading, so a sprite requested by the preceding Init has frames in which to
    // arrive. Reading an address therefore also moves running animations on.
    std::string Address(const engine::Ref<engine::ui::Image>& image) {
        Pump(2);
        return image && image->sprite() ? image->sprite()->address : std::string();
    }
    NodeItemShop* PackItem() {
        engine::GameObject* made = ShopTemplates::PackItem().Instantiate(&shop->transform());
        return made->GetComponent<NodeItemShop>();
    }
};

// The range appears when countMax is set, as in 3 and 5 giving "3-5". Prices get a thousands
// separator but amounts do not: 1500 becomes "1,500" while 1000 stays "1000".
TEST_F(ShopTilesTest, AProductTileShowsItsAmountRangeAndPrice) {
    const struct {
        ShopSKU sku;
        const char* count;
        const char* price;
    } cases[] = {
        {ShopSKU::coin1, "1000", "1,500 <sprite=2>"},
        {ShopSKU::coin2, "1000-2000", " <sprite=2>"},  // a zero price shows the suffix alone
        {ShopSKU::Legendary2, "3-5", "350 <sprite=6>"},
        {ShopSKU::coin3, "0", "  ت"},  // no entry: an empty product
    };
    for (const auto& c : cases) {
        ItemShop* tile = Tile(c.sku);
        ASSERT_NE(tile, nullptr) << EnumText::Name(c.sku);
        EXPECT_EQ(Text(tile->count), c.count) << EnumText::Name(c.sku);
        EXPECT_EQ(Text(tile->price), c.price) << EnumText::Name(c.sku);
        EXPECT_TRUE(tile->gameObject()->activeSelf());
    }
    // The amount takes the entry's colour, except on the legendary packs.
    EXPECT_NEAR(Tile(ShopSKU::Crystal1)->count->color().g, 67.0f / 255, 0.01);
    // Legendary3 has no config entry, so its amount colour serves as the baseline that Legendary2
    // must still match after being filled from its own entry.
    const engine::Color editor = Tile(ShopSKU::Legendary3)->count->color();
    EXPECT_NEAR(Tile(ShopSKU::Legendary2)->count->color().g, editor.g, 0.001);
    EXPECT_NE(Text(Tile(ShopSKU::coin1)->namePack), "");
}

// Goes through the button's own click event, so the wiring from tile to popup is covered along
// with the popup's content.
TEST_F(ShopTilesTest, TouchingAProductOpensItsDetailPopup) {
    ItemShop* tile = Tile(ShopSKU::Crystal1);
    tile->gameObject()->GetComponent<engine::ui::Button>()->onClick.Invoke();
    Pump();
    DetailOffer* detail = ui->DetailOffer.get();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->IsOpen());
    EXPECT_EQ(detail->shopItem.SKU, ShopSKU::Crystal1);
    EXPECT_EQ(detail->txtBuyButton->text(), "150 <sprite=2>");
}

TEST_F(ShopTilesTest, ABannerShowsOnlyAnOfferThatCanStillBeBought) {
    // The end time is compared with the game clock, so both bounds derive from it: one hour ahead
    // and one second behind.
    const int32_t later = clock->Now_unix + 3600, past = clock->Now_unix - 1;
    engine::GameObject* made = ShopTemplates::OfferBanner().Instantiate(&shop->transform());
    ItemShop* banner = made->GetComponent<ItemShop>();
    // The first three rows each break one condition, and the last meets them all. One banner is
    // reused for every row, so the shown row must stay last: once it has written its texts, the
    // check on hidden banners would read them.
    const struct {
        bool active, bought;
        int32_t end;
        bool shown;
    } cases[] = {
        {true, true, later, false}, {true, false, past, false}, {false, false, later, false}, {true, false, later, true},
    };
    for (const auto& c : cases) {
        banner->Init(Offer(c.active, c.bought, c.end));
        EXPECT_EQ(made->activeSelf(), c.shown) << c.active << c.bought << c.end;
        if (!c.shown) EXPECT_EQ(Text(banner->offerPrice), "") << "a hidden banner writes nothing";
    }
    EXPECT_EQ(Text(banner->offerPrice), "1,200  ت");
    EXPECT_EQ(Text(banner->offerTotalAmount), "4,000  ت");
    // The discount comes from the two amounts: 1 - 1200 / 4000 = 0.7.
    EXPECT_EQ(Text(banner->offerDiscount), "70%");
}

TEST_F(ShopTilesTest, TheBannerAreaFollowsTheCardOffersAndABannerOpensItsOffer) {
    const int32_t later = clock->Now_unix + 3600;
    OfferController* offers = OfferController::instance;
    ASSERT_NE(offers, nullptr);
    auto first = Offer(true, false, later), second = Offer(true, true, later);
    offers->chackOfferCollection = {first, second};
    shop->RefreshOffer();
    OfferWindow* area = shop->offerWindow.get();
    ASSERT_EQ(area->itemCollection.size(), 2u);
    EXPECT_TRUE(area->itemCollection[0]->gameObject()->activeSelf());
    EXPECT_FALSE(area->itemCollection[1]->gameObject()->activeSelf()) << "bought";
    // Emptying the list hides the banner but keeps the object, which is why index 0 can still be
    // read and is filled again further down.
    offers->chackOfferCollection = {};
    shop->RefreshOffer();
    EXPECT_FALSE(area->itemCollection[0]->gameObject()->activeSelf()) << "an offer no longer held";

    offers->chackOfferCollection = {first};
    shop->RefreshOffer();
    ItemShop* banner = area->itemCollection[0].get();
    banner->ShowDetail();
    Pump();
    ASSERT_NE(ui->OfferDaryad.get(), nullptr);
    // Compares pointers: the window must hold the very offer the controller has, not a copy of it.
    EXPECT_EQ(ui->OfferDaryad->OfferData, first);
}

// Three overloads of Init are covered, told apart by the fourth argument: none for an item, a
// Rarity for a rarity card, a UnitName for a unit card.
TEST_F(ShopTilesTest, PackTilesShowAnItemARarityOrAUnitThatFlips) {
    NodeItemShop* item = PackItem();
    item->Init(PrizeType::coin, "Offer_Name_Item_Coin", 1500);
    EXPECT_EQ(item->txtCount->text(), "1500");
    EXPECT_EQ(Address(item->Item), "ShopItem[1C]");
    EXPECT_TRUE(item->backgroundItem->activeSelf());
    EXPECT_FALSE(item->backgroundCard->activeSelf());
    EXPECT_FALSE(item->button->interactable());
    const std::string before = Address(item->Item);
    item->Init(PrizeType::card, "x", 1);
    EXPECT_EQ(Address(item->Item), before) << "a card item keeps its picture";
    EXPECT_FALSE(item->button->interactable());

    NodeItemShop* rare = PackItem();
    rare->Init(PrizeType::card, "Offer_Name_Item_Epic", 3, Rarity::epic);
    EXPECT_EQ(rare->txtValue->text(), "×<size=150%>3");
    EXPECT_EQ(Address(rare->Card), "Chest[Card_Epic]");
    EXPECT_TRUE(rare->button->interactable());
    // SetCard writes the bare number, replacing the multiplication sign and size tag that Init put
    // there.
    rare->SetCard(7);
    EXPECT_EQ(rare->txtValue->text(), "7");

    NodeItemShop* unit = PackItem();
    unit->Init(PrizeType::card, "Offer_Name_Item_Legandery", 1, UnitName::Piestess);
    // No rarity was passed in. The tile takes it from the unit, and shows that rarity's card until
    // the flip.
    EXPECT_EQ(unit->rarity, Rarity::Legendary);
    EXPECT_EQ(Address(unit->Card), "Chest[Card_Legendary]");
    // 150 frames at 1/60 s make 2.5 s, half a second more than the 2.0 s the flip takes, so the
    // scale is back at 1 when it is read.
    for (int i = 0; i < 150; ++i) scene->Step(1.0f / 60.0f);  // 0.5 s wait, 0.75 s down, 0.75 s up
    EXPECT_EQ(Address(unit->Card), "UIUnit[Piestess]");
    EXPECT_NEAR(unit->Card->transform().localScale().x, 1.0f, 0.001f);

    // A unit tile has its unit's rarity: a tap opens the cards of that rarity.
    ShowCardWithRarity* showcase = ui->ShowCardWithRarity.get();
    ASSERT_NE(showcase, nullptr);
    // Hidden first, so that finding it active afterwards proves the tap opened it.
    showcase->gameObject()->SetActive(false);
    unit->button->onClick.Invoke();
    Pump();
    EXPECT_TRUE(showcase->gameObject()->activeSelf());
}

}  // namespace
