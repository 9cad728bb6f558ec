// A product's shop entry read from the remote configuration by its SKU: the offer packs by their
// place in "RemoteOffer", the starter pack by its "sku", every other product by its own key.
#include <gtest/gtest.h>

#include <string>

#include "OfferFixture.h"
#include "shop/ShopItem.h"

namespace {

using namespace game;

class ShopItemTest : public offer_test::OfferFixture {
protected:
    ShopData Read(ShopSKU sku) {
        ShopItem item(sku);
        item.Init();
        return item.myData;
    }
};

TEST_F(ShopItemTest, EachProductReadsItsOwnEntry) {
    Config(R"({"RemoteOffer": [{"sku": "a", "price": 10}, {"sku": "b", "price": 20}, {"sku": "Starter", "price": 30},
                               {"sku": "Starter", "price": 40, "count": 2}],
               "coin3": {"sku": "coin3", "price": 700, "count": 5000, "currency": "Gem"}})");
    const struct {
        ShopSKU sku;
        const char* name;
        int32_t price;
    } cases[] = {
        {ShopSKU::Offer1, "Offer1", 10},
        {ShopSKU::Offer2, "Offer2", 20},
        {ShopSKU::Offer5, "Offer5", 40},  // past the end of the list: its last element
        {ShopSKU::Starter, "Starter", 40},  // the last "Starter" element wins
        {ShopSKU::coin3, "coin3", 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShopData data = Read(c.sku);
        EXPECT_EQ(data.Sku, c.name);
        EXPECT_EQ(data.Price, c.price);
    }
    EXPECT_EQ(Read(ShopSKU::coin3).currency, Currency::Gem);
    EXPECT_EQ(Read(ShopSKU::Starter).Count, 2);
}

TEST_F(ShopItemTest, AMissingOrBrokenEntryLeavesAnEmptyEntryAndSaysSo) {
    Config(R"({"RemoteOffer": [{"sku": "Offer1", "price": 10}], "coin1": {"sku": "coin1", "currency": "Euro"}})");
    for (ShopSKU sku : {ShopSKU::Starter, ShopSKU::coin2, ShopSKU::coin1}) {
        const ShopData data = Read(sku);
        EXPECT_EQ(data.Sku, "");
        EXPECT_EQ(data.Price, 0);
    }
    EXPECT_TRUE(log->Contains("\"RemoteOffer\" has no \"Starter\" entry")) << log->Text();
    EXPECT_TRUE(log->Contains("no remote entry coin2")) << log->Text();
    EXPECT_TRUE(log->Contains("coin1 is unreadable")) << log->Text();
    Config("{}");
    EXPECT_EQ(Read(ShopSKU::Offer3).Sku, "");
}

}  // namespace
