// The product detail popup: card slots of legendary and offer packs, heroes in the first free slot,
// the chest of offer and legendary packs, the chance of a new Legendary card, the height, and the
// buy button.
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "shop/DetailOffer.h"
#include "shop/ItemCard.h"
#include "shop/ItemDetailChest.h"

namespace {

using namespace game;

// Drives the popup that the shop UI already owns, so `detail` is borrowed and never deleted here.
// The popup is not closed between calls to Open, which means each loop below also checks that Init
// clears what the previous product left on screen.
class DetailOfferTest : public shop_test::ShopFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first because `ui` is read right after it.
        ShopFixture::SetUp();
        detail = ui->DetailOffer.get();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `detail`
        // unchecked.
        ASSERT_NE(detail, nullptr);
        ASSERT_EQ(detail->itemCard.size(), 4u);
    }
    // Turns a SKU and its JSON entry into a product, hands it to Init and pumps the scene before
    // the caller reads any widget.
    void Open(ShopSKU sku, const std::string& entry) {
        detail->Init(Product(sku, entry));
        Pump();
    }
    int ShownSlots() const {
        int n = 0;
        // The bool is added as 0 or 1, and a null slot counts as hidden. activeSelf looks at the
        // slot's own flag, not at its parents.
        for (const auto& slot : detail->itemCard) n += slot && slot->gameObject()->activeSelf();
        return n;
    }
    DetailOffer* detail = nullptr;
};

// The entry decides the slots of an offer: Offer3 lists common and epic cards yet shows 3 slots,
// while Offer1 with only rare cards shows 1. A coin pack shows neither slots nor a chest, and the
// card backing disappears with the last slot.
TEST_F(DetailOfferTest, PacksFillTheirSlotsAndHeroPacksTheFirstFreeOne) {
    const struct {
        ShopSKU sku;
        const char* entry;
        int slots;
        bool chest;
    } cases[] = {
        {ShopSKU::Legendary1, R"({"sku": "Legendary1", "count": 1, "price": 100, "currency": "Crystal"})", 2, true},
        {ShopSKU::Legendary3, R"({"sku": "Legendary3", "count": 6, "countMax": 8, "currency": "Crystal"})", 2, true},
        {ShopSKU::Offer3, R"({"sku": "Offer3", "Extradata": {"Card": {"common": [5], "epic": [2]}}})", 3, true},
        {ShopSKU::Offer1, R"({"sku": "Offer1", "Extradata": {"Card": {"rare": [5]}}})", 1, true},
        {ShopSKU::coin1, R"({"sku": "coin1", "count": 1000, "price": 50, "currency": "Gem"})", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumText::Name(c.sku));
        Open(c.sku, c.entry);
        EXPECT_EQ(ShownSlots(), c.slots);
        EXPECT_EQ(detail->chest->activeSelf(), c.chest);
        EXPECT_EQ(detail->backItemCard->activeSelf(), c.slots > 0);
    }
    // HeroCount works from the SKU's name alone, so no product has to be opened for it.
    EXPECT_EQ(DetailOffer::HeroCount("Legendary2"), 2);
    EXPECT_EQ(DetailOffer::HeroCount("Legendary3"), 4);
    EXPECT_EQ(DetailOffer::HeroCount("Offer1"), 0);
}

// The chance depends on both the pack and the Legendary units already owned. Owning just Piestess
// gives 50 for Legendary3 but 0 for Legendary2, and owning all three listed units brings
// Legendary3 down to 0 as well.
TEST_F(DetailOfferTest, TheChanceOfANewLegendaryCard) {
    const struct {
        const char* units;
        ShopSKU sku;
        int chance;
    } cases[] = {
        {R"([{"unit": "archer", "lvl": 1}])", ShopSKU::Legendary1, 100},  // no Legendary unit yet
        {R"([{"unit": "Piestess", "lvl": 9}])", ShopSKU::Legendary3, 50},
        {R"([{"unit": "Piestess", "lvl": 9}])", ShopSKU::Legendary2, 0},
        {R"([{"unit": "Piestess", "lvl": 9}, {"unit": "Daryad", "lvl": 9}, {"unit": "Monk", "lvl": 9}])",
         ShopSKU::Legendary3, 0},  // every one owned
    };
    for (const auto& c : cases) {
        // The units are set before Open because the chance is worked out from what the player owns
        // at that point.
        Units(c.units);
        // Builds the entry from the SKU's own name, for example {"sku": "Legendary3", "count": 1},
        // so the two cannot disagree.
        Open(c.sku, std::string(R"({"sku": ")") + EnumText::Name(c.sku) + R"(", "count": 1})");
        EXPECT_EQ(detail->ChanceNewCard, c.chance) << c.units << " " << EnumText::Name(c.sku);
        // The label stays visible at 0 percent too; it depends on the kind of pack, not on the
        // value.
        EXPECT_TRUE(detail->txtChanceNewCardLeegendary->gameObject()->activeSelf());
        EXPECT_EQ(detail->txtChanceNewCardLeegendary->text(),
                  std::string(DetailOffer::KEY_PREFIX_NEWCARD) + " " + std::to_string(c.chance) + "%");
    }
    // The loop leaves the label showing, so this checks that opening an offer hides it again.
    Open(ShopSKU::Offer1, R"({"sku": "Offer1"})");
    EXPECT_FALSE(detail->txtChanceNewCardLeegendary->gameObject()->activeSelf());
}

TEST_F(DetailOfferTest, TheHeightFollowsTheShownSlotsAndTheChanceLabel) {
    // Read from the label itself, so a change to its size does not break the expected height
    // below.
    const float chance = detail->txtChanceNewCardLeegendary->gameObject()->GetComponent<engine::ui::RectTransform>()->rect().height;
    const struct {
        ShopSKU sku;
        const char* entry;
        float height;
    } cases[] = {
        {ShopSKU::coin1, R"({"sku": "coin1"})", 370},  // its amount row
        {ShopSKU::Offer1, R"({"sku": "Offer1"})", 250},
        {ShopSKU::Offer1, R"({"sku": "Offer1", "Extradata": {"Card": {"rare": [5]}}})", 250 + 80 + 130},
        {ShopSKU::Offer3, R"({"sku": "Offer3", "Extradata": {"Card": {"common": [5], "epic": [2]}}})", 250 + 80 + 260},
        {ShopSKU::Offer2, R"({"sku": "Offer2", "Extradata": {"Card": {"common": [1], "rare": [1], "epic": [1], "Legendary": [1]}}})",
         250 + 80 + 260},
        {ShopSKU::Legendary1, R"({"sku": "Legendary1", "count": 1})", 250 + 80 + 130 + chance + 20},
    };
    for (const auto& c : cases) {
        Open(c.sku, c.entry);
        EXPECT_FLOAT_EQ(detail->Background->sizeDelta().y, c.height) << EnumText::Name(c.sku);
    }
}

TEST_F(DetailOfferTest, AmountRowsPackFromTheFirstAndACurrencyPackShowsItsAmount) {
    ASSERT_EQ(detail->itemDetail.size(), 3u);
    // Joins the texts of the visible rows with commas in row order, so one string checks both the
    // amounts and their order. It is empty when no row is shown.
    auto shown = [this] {
        std::string out;
        for (const auto& line : detail->itemDetail)
            if (line && line->gameObject()->activeSelf()) out += (out.empty() ? "" : ",") + line->txtCount->text();
        return out;
    };
    const struct {
        ShopSKU sku;
        const char* entry;
        const char* rows;
    } cases[] = {
        // A -1 amount has no row; the later ones move up.
        {ShopSKU::Offer2, R"({"sku": "Offer2", "Extradata": {"Coin": [300], "Gem": [-1], "Crystal": [5]}})", "300,5"},
        {ShopSKU::gem2, R"({"sku": "gem2", "count": 500, "price": 9000})", "500"},
        {ShopSKU::Crystal1, R"({"sku": "Crystal1", "count": 50, "price": 40, "currency": "Gem"})", "50"},
        {ShopSKU::Legendary2, R"({"sku": "Legendary2", "count": 2})", ""},
    };
    for (const auto& c : cases) {
        Open(c.sku, c.entry);
        EXPECT_EQ(shown(), c.rows) << EnumText::Name(c.sku);
        // Compared as std::string so that the contents are tested, not the pointers.
        EXPECT_EQ(detail->backItemDetail->activeSelf(), std::string(c.rows) != "") << EnumText::Name(c.sku);
    }
    // A popup with two amount rows, three card slots and no chance label.
    Open(ShopSKU::Offer3, R"({"sku": "Offer3", "Extradata": {"Coin": [500], "Gem": [20], "Card": {"common": [5], "epic": [2]}}})");
    // 250 base + 80 + 260 for three slots + 120 for the amounts = 710. The amounts add 120 here
    // for two rows, the same as for the single row of coin1 (370 - 250).
    EXPECT_FLOAT_EQ(detail->Background->sizeDelta().y, 710);
    EXPECT_FLOAT_EQ(detail->Content->anchoredPosition().y, 130);
}

// The wallet holds 60 gems and the price is 50, so the purchase goes through and leaves 10. One
// purchase must send exactly one request and close the popup.
TEST_F(DetailOfferTest, TheBuyButtonBuysTheProductAndHidesThePopup) {
    Config(R"({"coin1": {"sku": "coin1", "currency": "Gem", "count": 1000, "price": 50}})");
    Wallet(0, 60, 0);
    Open(ShopSKU::coin1, R"({"sku": "coin1", "currency": "Gem", "count": 1000, "price": 50})");
    detail->BuyClick();
    Pump();
    EXPECT_EQ(Sent("applayCoin").size(), 1u);
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    EXPECT_EQ(user().gem, 10);
}

}  // namespace
