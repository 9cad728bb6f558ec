// The shop's records: a shop entry and its colour, the prize bundle's readers and lookups, and the
// purchase record with the currency it takes from the shop page.
#include <gtest/gtest.h>

#include <string>

#include "OfferFixture.h"
#include "backend/ProfileJson.h"
#include "data/DataError.h"
#include "shop/Exterdata.h"
#include "shop/IAPData.h"
#include "shop/ShopData.h"

namespace {

using namespace game;

// Builds the shop's records straight from JSON text and compares their fields; no purchase is
// made. A record reads its node once, in its constructor or init_with_json, and mostly needs
// nothing else. Two kinds look further: a bundle whose cards name a base fetches the amounts from
// the remote configuration when its prizes are first asked for, and a purchase record gets its
// currency from the shop page. A test of the first has to call Config before that.
class ShopDataTest : public offer_test::OfferFixture {
protected:
    static engine::Json J(const std::string& text) { return profile_test::Parse(text); }
    static ShopData Entry(const std::string& text) { return ShopData(JsonNode(J(text))); }
};

TEST_F(ShopDataTest, AnEntryReadsItsKeysWithTheirDefaults) {
    // An unknown key such as "other" is passed over.
    const ShopData full = Entry(R"({"sku": "Legendary2", "forOffer": true, "currency": "Crystal", "count": 3,
                                    "countMax": 5, "price": 350, "Extradata": {"Hero": [2]}, "other": 1})");
    EXPECT_EQ(full.Sku, "Legendary2");
    EXPECT_TRUE(full.IsOffer);
    EXPECT_EQ(full.currency, Currency::Crystal);
    EXPECT_EQ(full.Count, 3);
    EXPECT_EQ(full.CountMax, 5);
    EXPECT_EQ(full.Price, 350);
    EXPECT_EQ(full.Extradata->HeroCollection, (std::vector<int32_t>{2}));

    const ShopData bare = Entry("{}");
    EXPECT_EQ(bare.Sku, "");
    EXPECT_FALSE(bare.IsOffer);
    EXPECT_EQ(bare.currency, Currency::Rial);
    EXPECT_EQ(bare.Count + bare.CountMax + bare.Price, 0);
    // The bundle is there even without an "Extradata" key, so it can be read without a null check.
    EXPECT_TRUE(bare.Extradata->GetPrize().empty());

    // A clone shares the bundle and keeps the colour.
    ShopData copy;
    copy.Clone(full);
    EXPECT_EQ(copy.Extradata, full.Extradata);
    EXPECT_EQ(copy.Color.g, full.Color.g);
}

TEST_F(ShopDataTest, AnUnknownCurrencyOrAMissingValueFailsTheRead) {
    EXPECT_THROW(Entry(R"({"sku": "coin1", "currency": "Euro"})"), DataError);
    // The braces matter: with parentheses the statement would declare a function named JsonNode
    // and nothing would be thrown.
    EXPECT_THROW(ShopData{JsonNode()}, DataError);
}

// The start has to match in full and in case: Legendary3 is coloured but Legend1 is white, and so
// is Gem1 beside the red gem3. Channels are stored from 0 to 1, hence the factor 255.
TEST_F(ShopDataTest, TheAmountColourFollowsTheStartOfTheSku) {
    const struct {
        const char* sku;
        int r, g, b;
    } cases[] = {
        {"gem3", 201, 20, 40},        {"coin1", 200, 75, 0},       {"Legendary3", 200, 75, 0},
        {"Crystal1", 240, 67, 248},   {"Legend1", 255, 255, 255},  {"Offer1", 255, 255, 255},
        {"Starter", 255, 255, 255},   {"Gem1", 255, 255, 255},     {"", 255, 255, 255},
    };
    for (const auto& c : cases) {
        const ShopData entry = Entry(std::string(R"({"sku": ")") + c.sku + "\"}");
        EXPECT_NEAR(entry.Color.r * 255, c.r, 0.01) << c.sku;
        EXPECT_NEAR(entry.Color.g * 255, c.g, 0.01) << c.sku;
        EXPECT_NEAR(entry.Color.b * 255, c.b, 0.01) << c.sku;
        EXPECT_EQ(entry.Color.a, 1) << c.sku;
    }
}

TEST_F(ShopDataTest, BundleLinesAreNumberedInOrderWithEntriesInRarityOrder) {
    // Both card maps are written with the rarer entry first, so finding "common" at 0 shows that
    // the entries were sorted.
    Exterdata bundle{JsonNode(J(R"({"Gem": [30], "NewCard": {"rare": [2], "common": [5]},
                                     "Card": {"epic": [4], "common": [9]}, "Hero": [1, 3]})"))};
    ASSERT_EQ(bundle.NewCardCollection.size(), 2u);
    EXPECT_EQ(bundle.NewCardCollection[0].data, "common");
    EXPECT_EQ(bundle.CardCollection[0].data, "common");
    // The flags follow the "Card" entries alone: a rare new card is present, yet hasRare stays
    // false.
    EXPECT_TRUE(bundle.hasCommon && bundle.hasEpic && !bundle.hasRare);
    const std::vector<Prize> lines = bundle.GetPrize(ChestType::Gold);
    // One gem line, two cards, two new cards and two heroes.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].Type(), PrizeType::gem);  // no coins: the gems take index 0
    EXPECT_EQ(lines[0].Index(), 0);
    EXPECT_EQ(lines[1].Data(), "common");
    EXPECT_EQ(lines[1].Count(), 9);
    EXPECT_EQ(lines[3].Data(), "common");  // new cards after cards
    EXPECT_EQ(lines[5].Type(), PrizeType::Hero);
    EXPECT_EQ(lines[6].Count(), 3);
    EXPECT_EQ(lines[6].Index(), 6);
    EXPECT_EQ(bundle.ToString(), "HeroCollection.Count:2   [1,3,]");
    EXPECT_EQ(Exterdata().ToString(), "HeroCollection.Count:0   []");
}

TEST_F(ShopDataTest, CardsWithoutAmountsTakeTheirBasesOnceAndOthersNeverReadIt) {
    Config(R"({"RemoteOffer": [{"sku": "Offer1", "Extradata": {"Card": {"rare": [1]}}},
                               {"sku": "Offer2", "Extradata": {"Card": {"rare": [7, 8]}}}]})");
    Exterdata bundle{JsonNode(J(R"({"Card": {"Base": "OfferGold", "rare": []}})"))};
    // The empty list makes the bundle take its amounts from the base. OfferGold leads to the
    // second element here, whose first amount is 7; the first element would have given 1.
    EXPECT_EQ(bundle.GetPrize()[0].Count(), 7);
    Config("{}");  // the amounts were kept: the base is not read again
    EXPECT_EQ(bundle.GetPrize()[0].Count(), 7);
    EXPECT_TRUE(bundle.CardCollection[0].HasCount());

    // The configuration is still empty here, so both amounts can only be the bundle's own.
    Exterdata own{JsonNode(J(R"({"Card": {"epic": [3], "rare": [2]}})"))};
    EXPECT_EQ(own.GetPrize().size(), 2u);
    EXPECT_FALSE(log->Contains("RemoteOfferV2")) << log->Text();
}

TEST_F(ShopDataTest, TheListConstructorAndTheCardLookup) {
    using Amounts = std::vector<int32_t>;
    Exterdata bundle(100, 5, 2, {CardExterdata(Amounts{4, 6}, "rare"), CardExterdata(Amounts{1}, "rare")},
                     {CardExterdata(Amounts{1}, "epic")}, {Prize(0, PrizeType::card, 2, "Hex")});
    EXPECT_EQ(bundle.CoinCollection, (std::vector<int32_t>{100}));
    EXPECT_EQ(bundle.CrystalCollection, (std::vector<int32_t>{2}));
    ASSERT_NE(bundle.GetCard(Rarity::rare), nullptr);
    EXPECT_EQ(*bundle.GetCard(Rarity::rare), (std::vector<int32_t>{4, 6}));  // the first entry of the rarity
    EXPECT_EQ(bundle.GetCard(Rarity::epic), nullptr);  // new cards are not card entries
    // One line each for coins, gems and crystals, two for the rare cards, one for the new card and
    // one for the ready-made prize.
    EXPECT_EQ(bundle.GetPrize().size(), 3u + 2u + 1u + 1u);
}

TEST_F(ShopDataTest, APurchaseRecordTakesItsCurrencyFromTheShopTiles) {
    const struct {
        const char* sku;
        Currency currency;
    } cases[] = {
        {"DailyPackOffer3", Currency::Rial},  // a store pack
        {"NoSuchProduct", Currency::Gem},
        {"coin2", Currency::Gem},              // no tile of the product on this page
    };
    for (const auto& c : cases) {
        IAPData record{JsonNode(J(std::string(R"({"Sku": ")") + c.sku + R"(", "nameOffer": "n", "count": 2, "price": 9,
                                                 "time": 1700000000, "token": "t"})"))};
        EXPECT_EQ(record.Currency, c.currency) << c.sku;
        EXPECT_EQ(record.Name, "n");
        EXPECT_EQ(record.Time, 1700000000);
    }
    IAPData named;
    // With both keys present "name" wins; the records above had only "nameOffer" and took it. The
    // missing count becomes 0.
    named.init_with_json(JsonNode(J(R"({"Sku": "Starter", "name": "StarterPack", "nameOffer": "x", "price": 5})")));
    EXPECT_EQ(named.Name, "StarterPack");
    EXPECT_EQ(named.Price, 5);
    EXPECT_EQ(named.Count, 0);
}

}  // namespace
