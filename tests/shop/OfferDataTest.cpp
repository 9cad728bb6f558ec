// The remote offer record: the catalogue reader, the discount, the price snapping onto the shop's
// offer entries, its stored form and the JSON-node interface it refuses.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/JsonNode.h"
#include "data/StoredForm.h"
#include "shop/OfferData.h"
#include "shop/OfferFixture.h"

using namespace game;

namespace {

// Records are built from JSON text through the same constructor that reads the catalogue, then
// checked field by field or taken through ToStored and back. The shop fixture is needed because an
// offer without a product looks for its price among the configured shop entries, and because the
// end of an offer is measured on the fixture's clock. Reading leaves EndUnix at 0; StartTime sets
// it from LengthUnix.
class OfferDataTest : public offer_test::OfferFixture {
protected:
    static OfferData Read(const std::string& json) { return OfferData(JsonNode(profile_test::Parse(json))); }
};

TEST_F(OfferDataTest, CatalogueElementsReadEachKeyWithItsDefault) {
    const OfferData full = Read(R"({"sku": "Legend3", "id": 3, "name": "SpecialLegend1", "isActive": true,
        "currency": "Rial", "price": 399000, "lengthUnix": 259200, "TotalAmount": 1190000,
        "ignore": ["Monk", "NoSuchUnit", "Hex"], "type": "Card", "Buyed": true,
        "content": {"Coin": [20000], "NewCard": {"Legendary": [6]}}})");
    EXPECT_EQ(full.Sku, ShopSKU::Legend3);
    EXPECT_EQ(full.Id, 3);
    EXPECT_EQ(full.Name, "SpecialLegend1");
    EXPECT_TRUE(full.IsActive);
    EXPECT_EQ(full.Currency, Currency::Rial);
    EXPECT_EQ(full.Price, 399000) << "an offer with a product keeps its own price";
    EXPECT_EQ(full.LengthUnix, 259200);
    EXPECT_EQ(full.TotalAmount, 1190000);
    // The unknown unit name is dropped and the others keep their order, so one bad name does not
    // lose the list.
    EXPECT_EQ(full.IgnoreCollection, (std::vector<UnitName>{UnitName::Monk, UnitName::Hex}));
    EXPECT_EQ(full.Type, TypeOffer::Card);
    EXPECT_TRUE(full.Buyed);
    ASSERT_EQ(full.Content->NewCardCollection.size(), 1u);
    // Until a unit is drawn, the new-card entry holds the rarity's name; the draw later replaces
    // it with a unit.
    EXPECT_EQ(full.Content->NewCardCollection[0].data, "Legendary");
    EXPECT_EQ(full.Content->CoinCollection, std::vector<int32_t>{20000});
    EXPECT_EQ(full.EndUnix, 0);

    // Unknown product, currency and type names all read as None, and absent keys leave zero, false
    // or empty values.
    const OfferData empty = Read(R"({"sku": "Legend9", "currency": "Toman", "type": "Pack"})");
    EXPECT_EQ(empty.Sku, ShopSKU::None);
    EXPECT_EQ(empty.Currency, Currency::None);
    EXPECT_EQ(empty.Type, TypeOffer::None);
    EXPECT_FALSE(empty.IsActive);
    EXPECT_EQ(empty.Id, 0);
    EXPECT_TRUE(empty.Name.empty());
    EXPECT_TRUE(empty.IgnoreCollection.empty());
    EXPECT_TRUE(empty.Content->NewCardCollection.empty());
    EXPECT_FALSE(empty.Buyed);
}

// The discount is (total - price) / total in percent. For 8 and 7 it is 12.5, which goes to the
// even 12; for 8 and 5 it is 37.5, which goes to 38. A price above the total gives a negative
// discount, and a total of 0 is answered without dividing.
TEST_F(OfferDataTest, DiscountIsRoundedWithHalvesToTheEvenNeighbour) {
    struct Case {
        int32_t total, price, discount;
    } cases[] = {
        {150, 99, 34}, {8, 7, 12},     {8, 5, 38},  {200, 199, 0}, {200, 197, 2}, {3, 2, 33},
        {100, 100, 0}, {100, 120, -20}, {249000, 99000, 60}, {0, 10, 0},  // a listed value of 0 shows 0 %
    };
    for (const Case& c : cases) {
        OfferData offer;
        offer.TotalAmount = c.total;
        offer.Price = c.price;
        EXPECT_EQ(offer.Discount(), Decimal(c.discount)) << c.total << " / " << c.price;
        EXPECT_EQ(offer.CulcDiscountFromPrice(), offer.Discount());
    }
}

// Only entries marked forOffer and of the same readable currency compete, and the nearest price
// wins. The offer takes over both product and price of that entry; when none fits it ends with
// product None and price 0.
TEST_F(OfferDataTest, AnOfferWithoutProductSnapsToTheNearestOfferEntryOfItsCurrency) {
    Config(R"({
        "Legend1": {"sku": "Legend1", "forOffer": true, "currency": "Rial", "price": 99000},
        "Legend2": {"sku": "Legend2", "forOffer": true, "currency": "Rial", "price": 249000},
        "Epic1": {"sku": "Epic1", "forOffer": true, "currency": "Rial", "price": 39000},
        "Epic2": {"sku": "Epic2", "forOffer": true, "currency": "Gem", "price": 100},
        "coin1": {"sku": "coin1", "forOffer": false, "currency": "Gem", "price": 95},
        "Crystal1": {"sku": "Crystal1", "forOffer": true, "currency": "Pebbles", "price": 90}})");
    // For 174000 both Rial neighbours are 75000 away and the earlier one wins; at 180000 the
    // distances are 81000 and 69000, so Legend2 wins. For 19000 the nearest entry, 39000, exceeds
    // the limit of 2 x 19000 = 38000 and is refused.
    struct Case {
        const char* currency;
        int32_t price;
        ShopSKU sku;
        int32_t snapped;
    } cases[] = {
        {"Rial", 100000, ShopSKU::Legend1, 99000},
        {"Rial", 174000, ShopSKU::Legend1, 99000},  // as near to both: the earlier product
        {"Rial", 180000, ShopSKU::Legend2, 249000},
        {"Rial", 30000, ShopSKU::Epic1, 39000},
        {"Rial", 19000, ShopSKU::None, 0},  // 39000 is more than twice as dear
        {"Gem", 90, ShopSKU::Epic2, 100},   // coin1 is nearer but no price point of offers
        {"Gem", 0, ShopSKU::None, 0},
        {"Crystal", 90, ShopSKU::None, 0},  // the entry with an unreadable currency is skipped
    };
    for (const Case& c : cases) {
        const OfferData offer = Read(std::string(R"({"currency": ")") + c.currency + R"(", "price": )" + std::to_string(c.price) + "}");
        EXPECT_EQ(offer.Sku, c.sku) << c.currency << " " << c.price;
        EXPECT_EQ(offer.Price, c.snapped) << c.currency << " " << c.price;
    }
    // Crystal1 is missing although it is marked forOffer, because its currency cannot be read;
    // coin1 is missing because it is not marked.
    EXPECT_EQ(shop->GetSkuOfferCollection(),
              (std::vector<ShopSKU>{ShopSKU::Legend1, ShopSKU::Legend2, ShopSKU::Epic1, ShopSKU::Epic2}));
    // A failed search returns an entry whose product text is "None", so callers compare the text.
    EXPECT_EQ(shop->GetAroundSKUAsPrice(Currency::Gem, 0).Sku, "None");
}

TEST_F(OfferDataTest, StoredFormKeepsTheFieldsWithEnumerationsAsNumbers) {
    OfferData offer = Read(R"({"sku": "Epic3", "id": 12, "name": "Epic2", "isActive": true, "currency": "Gem",
        "price": 129, "lengthUnix": 600, "TotalAmount": 349, "ignore": ["Joker"], "type": "Card",
        "content": {"Coin": [8000, 9000], "Card": {"Base": "OfferGold", "rare": [5]}, "NewCard": {"epic": [30]},
                    "Unit": [{"index": 2, "type": "card", "count": [4], "data": "Rogue", "Base": "Gold"}]}})");
    // Stands for a finished draw: the rarity name gives way to a unit, and that unit has to
    // survive storing.
    offer.Content->NewCardCollection[0].data = "Hex";
    offer.EndUnix = 1714911000;

    const engine::Json stored = offer.ToStored();
    EXPECT_EQ(stored["Currency"].Dump(), "1");
    EXPECT_EQ(stored["Type"].Dump(), "1");
    EXPECT_EQ(stored["Sku"].Dump(), "31");
    EXPECT_EQ(stored["IgnoreCollection"].Dump(), "[" + std::to_string(static_cast<int>(UnitName::Joker)) + "]");
    EXPECT_EQ(stored["Content"]["NewCardCollection"].Dump(), R"([{"data":"Hex","count":[30]}])");
    // The catalogue's type text "card" is stored as the number 3 under another key, prizeType, so
    // the stored form cannot be read as a catalogue element.
    EXPECT_EQ(stored["Content"]["UnitCollection"].Dump(),
              R"([{"index":2,"prizeType":3,"count":[4],"data":"Rogue","Base":"Gold"}])");
    EXPECT_FALSE(stored["Content"].contains("hasRare")) << "the rarity flags are not stored";

    OfferData back;
    ASSERT_TRUE(FromStoredText(ToStoredText(offer), back));
    // Comparing the two texts covers every stored field at once; the checks after it make sure
    // that the values are also reachable through the members and accessors.
    EXPECT_EQ(ToStoredText(back), ToStoredText(offer));
    EXPECT_EQ(back.Name, "Epic2");
    EXPECT_EQ(back.EndUnix, 1714911000);
    EXPECT_EQ(back.Content->CardBase, "OfferGold");
    EXPECT_EQ(back.Content->UnitCollection[0].Data(), "Rogue");
    EXPECT_EQ(back.Content->UnitCollection[0].Count(), 4);
}

TEST_F(OfferDataTest, CloneSharesTheBundleAndKeepsTheIgnoredUnitsAndTheEnd) {
    OfferData from = Read(R"({"sku": "Legend1", "id": 7, "name": "CheapLegend", "isActive": true, "currency": "Rial",
        "price": 99000, "lengthUnix": 60, "TotalAmount": 249000, "ignore": ["Monk"], "type": "Card", "Buyed": true})");
    from.EndUnix = 5;
    OfferData to;
    // The target's ignored unit and end differ from the source's, otherwise an overwritten field
    // would go unnoticed.
    to.IgnoreCollection = {UnitName::Daryad};
    to.EndUnix = 9;
    to.Clone(from);
    EXPECT_EQ(to.Id, 7);
    EXPECT_EQ(to.Name, "CheapLegend");
    EXPECT_EQ(to.Sku, ShopSKU::Legend1);
    EXPECT_TRUE(to.Buyed);
    // Both offers point to the same bundle afterwards, so a unit written into one's content
    // appears in the other as well.
    EXPECT_EQ(to.Content, from.Content);
    EXPECT_EQ(to.IgnoreCollection, std::vector<UnitName>{UnitName::Daryad});
    EXPECT_EQ(to.EndUnix, 9);
}

// Both directions throw; an offer is kept through its stored form instead.
TEST_F(OfferDataTest, TheJsonNodeInterfaceIsNotSupported) {
    OfferData offer;
    EXPECT_THROW(offer.Deserialize(), std::logic_error);
    EXPECT_THROW(offer.Serialize(JsonNode()), std::logic_error);
}

// The comparison is strict: at the end second itself the offer still runs, and one second later it
// has ended.
TEST_F(OfferDataTest, AnOfferEndsOnceTheServerClockHasPassedItsEnd) {
    struct Case {
        int32_t fromNow;
        bool ended;
    } cases[] = {{-1, true}, {0, false}, {1, false}};
    for (const Case& c : cases) {
        OfferData offer;
        offer.EndUnix = Now() + c.fromNow;
        EXPECT_EQ(offer.IsEndTime(), c.ended) << c.fromNow;
    }
    OfferData fresh;
    fresh.LengthUnix = 3600;
    // The end is the current server time plus LengthUnix, so the length has to be set before this
    // call.
    fresh.StartTime();
    EXPECT_EQ(fresh.EndUnix, Now() + 3600);
    EXPECT_TRUE(OfferData().IsEndTime()) << "an offer never made active counts as ended";
}

}  // namespace
